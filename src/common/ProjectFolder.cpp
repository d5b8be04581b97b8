#include "common/ProjectFolder.h"

#include "common/AppError.h"

#include <QFileInfo>

void ProjectFolder::ensure_present(const QString& root) {
    if (!QFileInfo(root).isDir())
        throw AppError(QStringLiteral("A pasta do projeto não foi encontrada: %1").arg(root));
}
