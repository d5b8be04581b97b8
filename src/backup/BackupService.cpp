#include "backup/BackupService.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "database/DbSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const QRegularExpression& name_pattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^projeto-(\\d{8}-\\d{6})(?:-(\\d+))?\\.tavessa$"));
    return pattern;
}

// SQLite's file change counter (header bytes 24-27) and the file's size: they change with
// every committed write, and not otherwise.
QString database_state(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(24);
    return QString::fromLatin1(file.read(4).toHex()) + QLatin1Char('/') +
           QString::number(file.size());
}

QString state_file(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".estado-do-ultimo-backup"));
}

// Remembers which database state the newest snapshot stands for.
void record_state(const QString& folder, const QString& snapshot_name,
                  const QString& database_path) {
    QFile record(state_file(folder));
    if (record.open(QIODevice::WriteOnly | QIODevice::Truncate))
        record.write((snapshot_name + QLatin1Char('\n') + database_state(database_path)).toUtf8());
}

// Renames a whole temporary file over its final name (removing it on failure) and makes the
// rename durable.
void move_into_place(const QString& temporary, const QString& final_path) {
    if (::rename(QFile::encodeName(temporary).constData(),
                 QFile::encodeName(final_path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        throw AppError(final_path + QStringLiteral(": ") + reason);
    }
    FileOps::sync_folder_of(final_path);
}

QString project_root_of(const DbSession& session) {
    return QFileInfo(session.path()).absolutePath();
}

// Snapshot names sort by time, then by suffix.
bool newer(const QString& a, const QString& b) {
    const auto ma = name_pattern().match(a);
    const auto mb = name_pattern().match(b);
    if (ma.captured(1) != mb.captured(1))
        return ma.captured(1) > mb.captured(1);
    return ma.captured(2).toInt() > mb.captured(2).toInt();
}

QStringList snapshot_names(const QString& folder) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (BackupService::is_snapshot_name(name))
            names << name;
    std::sort(names.begin(), names.end(), newer);
    return names;
}

void rotate(const QString& folder) {
    const QStringList names = snapshot_names(folder);
    for (qsizetype i = BackupService::kept_snapshots; i < names.size(); ++i)
        QFile::remove(QDir(folder).filePath(names[i]));
}

// Runs check on a read-only connection to path: the file must be a project database.
struct Description {
    qint64 interviews = 0;
    qint64 evocations = 0;
};
Description describe(const QString& path, const char* check) {
    auto session = DbSession::open(path, DbAccess::ReadOnly);
    Statement verdict = session->run(QString::fromLatin1(check));
    if (!verdict.next() || verdict.text(0) != QLatin1String("ok"))
        throw AppError(QStringLiteral("a cópia está danificada"));
    Description d;
    Statement counts = session->run(QStringLiteral(
        "SELECT (SELECT count(*) FROM entrevista), (SELECT count(*) FROM evocacao), "
        "(SELECT count(*) FROM projeto)"));
    counts.next();
    if (counts.int64(2) == 0)
        throw AppError(QStringLiteral("a cópia não tem projeto"));
    d.interviews = counts.int64(0);
    d.evocations = counts.int64(1);
    return d;
}

} // namespace

QString BackupService::backups_folder(const QString& project_root) {
    return QDir(project_root).filePath(QStringLiteral("backups"));
}

bool BackupService::is_snapshot_name(const QString& file_name) {
    return name_pattern().match(file_name).hasMatch();
}

QString BackupService::snapshot(DbSession& session) {
    const QString folder = backups_folder(project_root_of(session));
    FileOps::make_path(folder);
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("projeto-%1.tavessa").arg(stamp);
    for (int n = 1; FileOps::exists(QDir(folder).filePath(name)); ++n)
        name = QStringLiteral("projeto-%1-%2.tavessa").arg(stamp).arg(n);
    const QString final_path = QDir(folder).filePath(name);
    const QString temporary = QDir(folder).filePath(QStringLiteral(".") + name +
                                                    QStringLiteral(".parcial"));
    QFile::remove(temporary);
    try {
        // SQLite's own consistent copy of the live database; the name comes bound.
        session.run_standalone(QStringLiteral("VACUUM INTO ?"), {temporary});
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    move_into_place(temporary, final_path);
    record_state(folder, name, session.path());
    rotate(folder);
    return final_path;
}

std::optional<QString> BackupService::snapshot_if_changed(DbSession& session) {
    const QString folder = backups_folder(project_root_of(session));
    const QStringList names = snapshot_names(folder);
    QFile record(state_file(folder));
    if (!names.isEmpty() && record.open(QIODevice::ReadOnly)) {
        const QStringList recorded = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
        if (recorded.size() == 2 && recorded[0] == names.first() &&
            recorded[1] == database_state(session.path()))
            return std::nullopt;
    }
    return snapshot(session);
}

QList<BackupService::Snapshot> BackupService::list(const QString& project_root) {
    const QString folder = backups_folder(project_root);
    QList<Snapshot> snapshots;
    for (const QString& name : snapshot_names(folder)) {
        Snapshot s;
        s.path = QDir(folder).filePath(name);
        s.taken = QDateTime::fromString(name_pattern().match(name).captured(1),
                                        QStringLiteral("yyyyMMdd-HHmmss"));
        s.bytes = QFileInfo(s.path).size();
        try {
            const Description d = describe(s.path, "PRAGMA quick_check");
            s.readable = true;
            s.interviews = d.interviews;
            s.evocations = d.evocations;
        } catch (const AppError&) {
            s.readable = false;
        }
        snapshots << s;
    }
    return snapshots;
}

void BackupService::restore(const QString& snapshot_path, const QString& database_path) {
    if (!QFileInfo(snapshot_path).isFile())
        throw AppError(QStringLiteral("A cópia de segurança não foi encontrada: %1")
                           .arg(snapshot_path));
    const QString folder = QFileInfo(database_path).absolutePath();
    const QString temporary =
        QDir(folder).filePath(QStringLiteral(".projeto.tavessa.restaurando"));
    QFile::remove(temporary);
    try {
        FileOps::copy_preserving(snapshot_path, temporary);
        describe(temporary, "PRAGMA integrity_check");
    } catch (const AppError& error) {
        QFile::remove(temporary);
        throw AppError(QStringLiteral("A cópia de segurança não pode ser restaurada: %1")
                           .arg(error.message()));
    }
    move_into_place(temporary, database_path);
    // The restored state is a copy already: no new snapshot of it until it changes.
    const QString backups = backups_folder(folder);
    const QStringList names = snapshot_names(backups);
    if (!names.isEmpty())
        record_state(backups, names.first(), database_path);
}
