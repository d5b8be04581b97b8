#pragma once

#include "common/PendingFile.h"

#include <QString>

// File-system steps that must report the system's own reason when they fail.
namespace FileOps {

// Creates the folder and its missing parents; an existing folder counts as created.
// Throws AppError("{path}: {reason}") on failure.
void make_path(const QString& path);

// Copies the file's bytes, keeping its modification and access times and permission bits.
// Fails when the destination exists. Throws AppError on failure.
void copy_preserving(const QString& source, const QString& destination);
// The same copy, synced but not yet named: the caller gives it the destination's name (or
// another) once the rest of its work has succeeded; dropped, it leaves nothing behind.
PendingFile copy_to_pending(const QString& source, const QString& destination);

// Opens a regular file for reading and returns its descriptor; a FIFO, device or folder is
// refused ("'{name}' não é um arquivo comum.") before anything could block on it.
int open_regular_file(const QString& path);

// True when anything (file, folder, even a dangling link) stands at the path.
bool exists(const QString& path);

// The whole content of a regular file of at most limit bytes, read into one buffer of its
// exact size. Devices, pipes and folders are refused: they may never end.
QByteArray read_regular_file(const QString& path, qint64 limit);

// Writes the whole buffer to fd, retrying interrupted and partial writes; returns errno on
// failure, 0 on success.
int write_all(int fd, const char* data, qint64 size);

// Syncs the folder holding path, so a rename in it survives a power cut.
void sync_folder_of(const QString& path);

} // namespace FileOps
