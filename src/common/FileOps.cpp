#include "common/FileOps.h"

#include "common/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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

void FileOps::copy_preserving(const QString& source, const QString& destination) {
    const QByteArray from_name = QFile::encodeName(source);
    const QByteArray to_name = QFile::encodeName(destination);
    const int from = ::open(from_name.constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        fail(source, std::error_code(errno, std::generic_category()));
    struct stat info {};
    if (::fstat(from, &info) != 0) {
        const int error = errno;
        ::close(from);
        fail(source, std::error_code(error, std::generic_category()));
    }
    // The bytes go to a temporary name beside the destination and reach the disk before the
    // copy takes its name: a copy under its final name is always whole, even after a power cut.
    QByteArray temporary = QFile::encodeName(QFileInfo(destination).absolutePath()) + "/." +
                           QFile::encodeName(QFileInfo(destination).fileName()) + ".XXXXXX";
    const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) {
        const int error = errno;
        ::close(from);
        fail(destination, std::error_code(error, std::generic_category()));
    }
    auto give_up = [&](const QString& path, int error) {
        ::close(from);
        ::close(to);
        ::unlink(temporary.constData());
        fail(path, std::error_code(error, std::generic_category()));
    };
    std::vector<char> buffer(1 << 20);
    while (true) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            give_up(source, errno);
        if (n == 0)
            break;
        if (const int error = write_all(to, buffer.data(), n))
            give_up(destination, error);
    }
    // Access time last: reading the source may have moved it.
    struct stat after {};
    ::fstat(from, &after);
    const struct timespec times[2] = {after.st_atim, after.st_mtim};
    if (::fchmod(to, info.st_mode & 07777) != 0 || ::futimens(to, times) != 0)
        give_up(destination, errno);
    if (::fsync(to) != 0 && errno != EINVAL)
        give_up(destination, errno);
    ::close(from);
    if (::close(to) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        fail(destination, std::error_code(error, std::generic_category()));
    }
    // link() refuses an existing name, so a file that appeared meanwhile is never replaced.
    if (::link(temporary.constData(), to_name.constData()) != 0) {
        const int error = errno;
        bool moved = false;
        if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP) {
            // File systems without hard links (FAT on a memory stick): check, then rename.
            moved =
                !exists(destination) && ::rename(temporary.constData(), to_name.constData()) == 0;
        }
        if (!moved) {
            ::unlink(temporary.constData());
            fail(destination, std::error_code(error, std::generic_category()));
        }
    } else {
        ::unlink(temporary.constData());
    }
    sync_folder_of(destination);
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
