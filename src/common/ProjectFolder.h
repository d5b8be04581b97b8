#pragma once

#include <QString>
#include <QStringList>

// A project lives in one folder. Commands that write check that it is still there: a folder
// deleted or unmounted while open must not be silently recreated or written into.
namespace ProjectFolder {

// The database file and the four fixed sub-folders of every project folder.
inline constexpr auto database_file_name = "projeto.tavessa";
const QStringList& sub_folders();

// Makes root (when missing) and its four sub-folders, the one way every new project folder is
// laid out; returns the path its database goes to. Throws AppError.
QString make_layout(const QString& root);

// "Corvelo {name}" for a project brought in from another program's file, in characters that
// every file system takes: the name without a QDA program's file extension (a peer may name its
// project after its own file, "refi_import.qda"), without control characters or any of
// / \ ? % * : | " < >, and without dots or spaces at its ends. A name with nothing left gives
// way to fallback (the file's own name), cleaned the same way.
QString offered_name(const QString& name, const QString& fallback);
// parent/name when nothing is there, else the first free of "name (2)", "name (3)", ...
QString free_path(const QString& parent, const QString& name);

// Throws AppError("A pasta do projeto não foi encontrada: {root}") when root is no folder.
void ensure_present(const QString& root);

// Removes what writers killed earlier left in the project folder and its sub-folders (their
// hidden temporaries); files being written now by another window are left alone.
void remove_stale_temporaries(const QString& root);

} // namespace ProjectFolder
