#include "common/BuildFolder.h"

#include "common/AppError.h"
#include "common/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& path, int error) {
    throw AppError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

BuildFolder::BuildFolder(const QString& destination) {
    QByteArray name = QFile::encodeName(QFileInfo(destination).absolutePath()) +
                      "/.corvelo-copia-XXXXXX";
    if (!::mkdtemp(name.data()))
        fail(QFileInfo(destination).absolutePath(), errno);
    path_ = QFile::decodeName(name);
}

BuildFolder::~BuildFolder() {
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
}

void BuildFolder::move_to(const QString& destination) {
    QDir().rmdir(destination); // only when empty; else the rename fails below
    if (::rename(QFile::encodeName(path_).constData(),
                 QFile::encodeName(destination).constData()) != 0)
        fail(destination, errno);
    FileOps::sync_folder_of(destination);
    path_.clear();
}

void BuildFolder::require_free(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return;
    if (!info.isDir() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot))
        throw AppError(
            QStringLiteral("A pasta de destino já existe e não está vazia: %1").arg(folder));
}
