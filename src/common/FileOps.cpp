#include "common/FileOps.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path to_path(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

[[noreturn]] void fail(const QString& path, const std::error_code& error) {
    throw AppError(path + QStringLiteral(": ") + QString::fromLocal8Bit(error.message().c_str()));
}

} // namespace

void FileOps::make_path(const QString& path) {
    std::error_code error;
    const fs::path target = to_path(path);
    fs::create_directories(target, error);
    if (error)
        fail(path, error);
    if (!fs::is_directory(target, error))
        fail(path, std::make_error_code(std::errc::not_a_directory));
}

PendingFile FileOps::copy_to_pending(const QString& source, const QString& destination) {
    const int from = open_regular_file(source);
    struct stat info {};
    ::fstat(from, &info);
    auto give_up = [&](const QString& path, int error) {
        ::close(from);
        fail(path, std::error_code(error, std::generic_category()));
    };
    std::optional<PendingFile> to;
    try {
        to.emplace(QFileInfo(destination).absolutePath(), PendingFile::Naming::Unnamed,
                   destination);
    } catch (...) {
        ::close(from);
        throw;
    }
    std::vector<char> buffer(1 << 20);
    while (true) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            give_up(source, errno);
        if (n == 0)
            break;
        if (const int error = write_all(to->fd(), buffer.data(), n))
            give_up(destination, error);
    }
    // Access time last: reading the source may have moved it.
    struct stat after {};
    ::fstat(from, &after);
    const struct timespec times[2] = {after.st_atim, after.st_mtim};
    if (::fchmod(to->fd(), info.st_mode & 07777) != 0 || ::futimens(to->fd(), times) != 0)
        give_up(destination, errno);
    // The bytes reach the disk before the copy can take a name: a copy under its final name
    // is always whole, even after a power cut.
    if (const int error = to->sync())
        give_up(destination, error);
    ::close(from);
    return std::move(*to);
}

void FileOps::copy_preserving(const QString& source, const QString& destination) {
    PendingFile copy = copy_to_pending(source, destination);
    // An existing name is refused, so a file that appeared meanwhile is never replaced.
    if (const int error = copy.give_name(destination, PendingFile::Existing::KeepExisting))
        fail(destination, std::error_code(error, std::generic_category()));
}

int FileOps::open_regular_file(const QString& path) {
    // Non-blocking, so that a FIFO or a device cannot hold the open; checked before any read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        fail(path, std::error_code(errno, std::generic_category()));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw AppError(QCoreApplication::translate("FileOps", "'%1' não é um arquivo comum.")
                           .arg(QFileInfo(path).fileName()));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool FileOps::exists(const QString& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(to_path(path), error));
}

int FileOps::write_all(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

void FileOps::sync_folder_of(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return; // some file systems cannot open a folder; the rename itself has happened
    ::fsync(fd);
    ::close(fd);
}

namespace {

QString megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

} // namespace

QByteArray FileOps::read_regular_file(const QString& filepath, qint64 limit) {
    QFile file;
    if (!file.open(FileOps::open_regular_file(filepath),
                   QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        throw AppError(file.errorString());
    struct stat info {};
    ::fstat(file.handle(), &info);
    if (info.st_size > limit)
        throw AppError(QCoreApplication::translate(
                           "FileOps", "O arquivo tem %1 MB, acima do limite de %2 MB para "
                                      "arquivos de texto.")
                           .arg(megabytes(info.st_size), megabytes(limit)));
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.read(bytes.data() + done, bytes.size() - done);
        if (n < 0)
            throw AppError(file.errorString());
        if (n == 0)
            break; // shrank while we read
        done += n;
    }
    bytes.truncate(qsizetype(done));
    return bytes;
}
