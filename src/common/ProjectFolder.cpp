#include "common/ProjectFolder.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/PendingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void ProjectFolder::ensure_present(const QString& root) {
    if (!QFileInfo(root).isDir())
        throw AppError(QCoreApplication::translate("ProjectFolder",
                                                   "A pasta do projeto não foi encontrada: %1")
                           .arg(root));
}

const QStringList& ProjectFolder::sub_folders() {
    static const QStringList folders = {QStringLiteral("entrevistas"),
                                        QStringLiteral("exportacoes"), QStringLiteral("graficos"),
                                        QStringLiteral("backups")};
    return folders;
}

QString ProjectFolder::make_layout(const QString& root) {
    const QDir folder(root);
    FileOps::make_path(root);
    for (const QString& sub : sub_folders())
        FileOps::make_path(folder.filePath(sub));
    return folder.filePath(QLatin1String(database_file_name));
}

void ProjectFolder::remove_stale_temporaries(const QString& root) {
    PendingFile::remove_stale(root);
    for (const QString& sub : sub_folders())
        PendingFile::remove_stale(QDir(root).filePath(sub));
}
