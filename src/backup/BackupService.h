#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class DbSession;

// The project's own safety copies in its "backups" folder: consistent snapshots of the live
// database made by SQLite (VACUUM INTO), written under a temporary name and renamed, named
// projeto-AAAAMMDD-HHMMSS.tavessa (local time), the newest ten kept. Throws AppError.
class BackupService {
public:
    static constexpr int kept_snapshots = 10;

    static QString backups_folder(const QString& project_root);

    // A snapshot of the database behind session, unless nothing changed since the newest
    // one; returns its path, or nothing when none was needed.
    static std::optional<QString> snapshot_if_changed(DbSession& session);
    // A snapshot whatever the newest one is (before an upgrade, before a restore).
    static QString snapshot(DbSession& session);

    struct Snapshot {
        QString path;
        QDateTime taken;   // from the name
        qint64 bytes = 0;
        bool readable = false; // a project database that passes SQLite's quick check
        qint64 interviews = 0;
        qint64 evocations = 0;
    };
    // The snapshots in the folder, newest first, each opened read-only to be described.
    static QList<Snapshot> list(const QString& project_root);

    // Replaces the project's database with the snapshot: a fresh snapshot of the current
    // state first, then a copy beside the database checked with integrity_check and renamed
    // over it. The caller closes the database before and reopens it after; on failure the
    // project file is untouched.
    static void restore(const QString& snapshot_path, const QString& database_path);

    // Whether the file name is one of ours (only those are ever rotated away).
    static bool is_snapshot_name(const QString& file_name);
};
