#include "common/SafeFile.h"

#include "common/AppError.h"
#include "common/FileOps.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(int error_number) {
    return QString::fromLocal8Bit(std::strerror(error_number));
}

mode_t default_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

SafeFile::SafeFile(QString path) : path_(std::move(path)) {}

SafeFile::~SafeFile() {
    cancel();
}

void SafeFile::open_for_writing() {
    const QFileInfo target(path_);
    temporary_ = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") +
                                   target.fileName() + QStringLiteral(".XXXXXX"));
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporary_.clear();
        fail(errno);
    }
    // A new file gets the usual permissions, not mkstemp's private ones; a replaced one
    // keeps its own.
    struct stat existing {};
    const mode_t mode = ::stat(QFile::encodeName(path_).constData(), &existing) == 0
                            ? existing.st_mode & 07777
                            : default_file_mode();
    ::fchmod(fd_, mode);
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SafeFile::writeData(const char* data, qint64 size) {
    if (fd_ < 0)
        return -1;
    if (const int error = FileOps::write_all(fd_, data, size)) {
        setErrorString(path_ + QStringLiteral(": ") + reason(error));
        return -1;
    }
    return size;
}

bool SafeFile::seek(qint64 position) {
    if (fd_ < 0 || ::lseek(fd_, off_t(position), SEEK_SET) < 0)
        return false;
    return QIODevice::seek(position);
}

qint64 SafeFile::size() const {
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? qint64(info.st_size) : 0;
}

void SafeFile::sync_to_disk() {
    if (fd_ < 0)
        throw AppError(errorString().isEmpty() ? path_ : errorString());
    if (::fsync(fd_) != 0 && errno != EINVAL) // EINVAL: a file system that cannot sync
        fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
}

void SafeFile::move_into_place() {
    if (::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0)
        fail(errno);
    temporary_.clear();
    QIODevice::close();
    FileOps::sync_folder_of(path_);
}

void SafeFile::commit() {
    sync_to_disk();
    move_into_place();
}

void SafeFile::commit_all(const QList<SafeFile*>& files) {
    for (SafeFile* file : files)
        file->sync_to_disk();
    for (SafeFile* file : files)
        file->move_into_place();
}

void SafeFile::cancel() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        temporary_.clear();
    }
    if (isOpen())
        QIODevice::close();
}

void SafeFile::abandon(const QString& fallback) {
    const QString reason = errorString();
    cancel();
    throw AppError(reason.isEmpty() ? fallback : reason);
}

void SafeFile::fail(int error_number) {
    const QString message = path_ + QStringLiteral(": ") + reason(error_number);
    cancel();
    throw AppError(message);
}
