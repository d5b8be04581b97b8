#include "common/BuildFolder.h"

#include "common/AppError.h"
#include "common/FileOps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* prefix = ".corvelo-copia-";

[[noreturn]] void fail(const QString& path, int error) {
    throw AppError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

int open_folder(const QByteArray& path) {
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Whether the path still names the folder open as fd (a cleaner may have removed it, and
// someone made another under the same name).
bool still_named(int fd, const QByteArray& path) {
    struct stat open_folder {};
    struct stat named {};
    return ::fstat(fd, &open_folder) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open_folder.st_dev == named.st_dev && open_folder.st_ino == named.st_ino;
}

} // namespace

BuildFolder::BuildFolder(const QString& destination) {
    const QString parent = QFileInfo(destination).absolutePath();
    remove_abandoned(parent);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = QFile::encodeName(parent) + '/' + prefix + "XXXXXX";
        if (!::mkdtemp(name.data()))
            fail(parent, errno);
        const int fd = open_folder(name);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                continue; // removed at once by a cleaner that took it for abandoned
            ::rmdir(name.constData());
            fail(parent, error);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd); // a cleaner holds it, and removes it
            continue;
        }
        // Any other failure to lock is a file system without locks: the folder is built
        // unlocked, and cleaners, which cannot lock it either, leave it alone.
        if (!still_named(fd, name)) {
            ::close(fd);
            continue;
        }
        path_ = QFile::decodeName(name);
        lock_ = fd;
        return;
    }
    fail(parent, EEXIST);
}

BuildFolder::~BuildFolder() {
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
    if (lock_ >= 0)
        ::close(lock_);
}

void BuildFolder::move_to(const QString& destination) {
    QDir().rmdir(destination); // only when empty; else the rename fails below
    if (::rename(QFile::encodeName(path_).constData(),
                 QFile::encodeName(destination).constData()) != 0)
        fail(destination, errno);
    FileOps::sync_folder_of(destination);
    path_.clear();
    ::close(lock_); // no longer a build folder: a cleaner no longer finds it under that name
    lock_ = -1;
}

void BuildFolder::require_free(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.exists())
        return;
    if (!info.isDir() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot))
        throw AppError(QCoreApplication::translate(
                           "BuildFolder", "A pasta de destino já existe e não está vazia: %1")
                           .arg(folder));
}

void BuildFolder::remove_abandoned(const QString& parent) {
    const QDir dir(parent);
    const QStringList names =
        dir.entryList({QLatin1String(prefix) + QLatin1Char('*')},
                      QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = open_folder(path);
        if (fd < 0)
            continue;
        // Held: its builder lives. Taken: the builder is gone, and the folder is this
        // cleaner's to remove, if the name still leads to it.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(fd, path))
            QDir(dir.filePath(name)).removeRecursively();
        ::close(fd);
    }
}
