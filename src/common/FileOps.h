#pragma once

#include <QString>

// File-system steps that must report the system's own reason when they fail.
namespace FileOps {

// Creates the folder and its missing parents; an existing folder counts as created.
// Throws AppError("{path}: {reason}") on failure.
void make_path(const QString& path);

// Copies the file's bytes, keeping its modification and access times and permission bits.
// Fails when the destination exists. Throws AppError on failure.
void copy_preserving(const QString& source, const QString& destination);

// True when anything (file, folder, even a dangling link) stands at the path.
bool exists(const QString& path);

// Writes the whole buffer to fd, retrying interrupted and partial writes; returns errno on
// failure, 0 on success.
int write_all(int fd, const char* data, qint64 size);

// Syncs the folder holding path, so a rename in it survives a power cut.
void sync_folder_of(const QString& path);

} // namespace FileOps
