#include "common/FileOps.h"

#include "common/AppError.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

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
    std::error_code error;
    const fs::path from = to_path(source);
    const fs::path to = to_path(destination);
    fs::copy_file(from, to, fs::copy_options::none, error);
    if (error)
        fail(destination, error);
    fs::permissions(to, fs::status(from).permissions(), error);
    if (error)
        fail(destination, error);
    // std::filesystem has no access time; take both times from stat with full precision.
    struct stat info {};
    if (::stat(QFile::encodeName(source).constData(), &info) != 0)
        fail(source, std::error_code(errno, std::generic_category()));
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (::utimensat(AT_FDCWD, QFile::encodeName(destination).constData(), times, 0) != 0)
        fail(destination, std::error_code(errno, std::generic_category()));
}

bool FileOps::exists(const QString& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(to_path(path), error));
}
