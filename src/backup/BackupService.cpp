#include "backup/BackupService.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/PendingFile.h"
#include "database/DbSession.h"
#include "database/MaintenanceQueries.h"
#include "database/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QRegularExpression& name_pattern() {
    static const QRegularExpression pattern(
        QStringLiteral("^projeto-(\\d{8}-\\d{6})(?:-(\\d+))?\\.tavessa$"));
    return pattern;
}

// SQLite's file change counter (header bytes 24-27) and the file's size: they change with
// every committed write, and not otherwise.
QString state_of(int fd) {
    unsigned char counter[4];
    struct stat info {};
    if (::pread(fd, counter, sizeof counter, 24) != sizeof counter || ::fstat(fd, &info) != 0)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(counter), 4).toHex()) +
           QLatin1Char('/') + QString::number(qint64(info.st_size));
}

// Only while this process holds no lock on the database: closing any descriptor of a file
// drops every POSIX lock the process has on it, SQLite's included.
QString database_state(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QString state = state_of(fd);
    ::close(fd);
    return state;
}

// The same, read through SQLite's own descriptor of the open database: closing none, it
// keeps every lock the process holds.
QString state_through(DbSession& session) {
    const auto state = MaintenanceQueries::file_state(session);
    if (!state)
        return {};
    return QString::fromLatin1(state->change_counter.toHex()) + QLatin1Char('/') +
           QString::number(state->size);
}

QString state_file(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".estado-do-ultimo-backup"));
}

// Which snapshot stands for which database state: a name and a state a line each, the one
// recorded last first.
using Records = QList<std::pair<QString, QString>>;

Records read_records(const QString& folder) {
    QFile file(state_file(folder));
    Records records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (BackupService::is_snapshot_name(lines[i]))
            records.append({lines[i], lines[i + 1]});
    return records;
}

void write_records(const QString& folder, const Records& records) {
    QStringList lines;
    for (const auto& [name, state] : records)
        lines << name << state;
    QFile file(state_file(folder));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

// Remembers which snapshot stands for which database state.
void record_state(const QString& folder, const QString& snapshot_name, const QString& state) {
    Records records = read_records(folder);
    records.removeIf([&](const auto& record) { return record.first == snapshot_name; });
    records.prepend({snapshot_name, state});
    write_records(folder, records);
}

// Whether the snapshot recorded last is still there and stands for this state.
bool recorded_as(const QString& folder, const QString& state) {
    const Records records = read_records(folder);
    return !state.isEmpty() && !records.isEmpty() &&
           QFileInfo(QDir(folder).filePath(records.first().first)).isFile() &&
           records.first().second == state;
}

// Whether two files hold the same bytes.
bool same_bytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 chunk = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray ca = fa.read(chunk);
        if (ca.isEmpty() || ca != fb.read(chunk))
            return false;
    }
    return true;
}

[[noreturn]] void fail(const QString& path, int error) {
    throw AppError(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

// Names a whole snapshot, taken at the current time, with the first free name; returns it.
QString name_snapshot(PendingFile& pending, const QString& folder) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (const int error = pending.sync())
        fail(folder, error);
    QString name = QStringLiteral("projeto-%1.tavessa").arg(stamp);
    for (int n = 1;; ++n) {
        const int error =
            pending.give_name(QDir(folder).filePath(name), PendingFile::Existing::KeepExisting);
        if (!error)
            return name;
        if (error != EEXIST)
            fail(QDir(folder).filePath(name), error);
        name = QStringLiteral("projeto-%1-%2.tavessa").arg(stamp).arg(n);
    }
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

// Keeps the snapshot just written and the newest others, by the time in their names. The one
// just written is never a candidate: with a clock set back, or snapshots named on a machine
// ahead in time, it would otherwise be the first to go. A twin of a newer snapshot (recorded
// for the same state, and the same bytes) goes before the only copy of any state.
void rotate(const QString& folder, const QString& just_written) {
    QStringList others = snapshot_names(folder);
    others.removeAll(just_written);
    qsizetype excess = others.size() + 1 - BackupService::kept_snapshots;
    const Records records = read_records(folder);
    QHash<QString, QString> state_of_name;
    for (const auto& [name, state] : records)
        if (!state.isEmpty() && !state_of_name.contains(name))
            state_of_name.insert(name, state);
    const auto path = [&](const QString& name) { return QDir(folder).filePath(name); };
    // Oldest first, each compared with the newer ones still there.
    for (qsizetype i = others.size() - 1; i >= 0 && excess > 0; --i) {
        const QString state = state_of_name.value(others[i]);
        if (state.isEmpty())
            continue;
        QStringList newer_ones = others.mid(0, i);
        newer_ones.prepend(just_written);
        for (const QString& newer_one : std::as_const(newer_ones))
            if (state_of_name.value(newer_one) == state &&
                same_bytes(path(newer_one), path(others[i]))) {
                if (QFile::remove(path(others[i]))) {
                    others.removeAt(i);
                    --excess;
                }
                break;
            }
    }
    for (qsizetype i = BackupService::kept_snapshots - 1; i < others.size(); ++i)
        QFile::remove(path(others[i]));
    Records still;
    for (const auto& record : records)
        if (QFileInfo(path(record.first)).isFile())
            still.append(record);
    if (still.size() != records.size())
        write_records(folder, still);
}

// The file must be a whole project database of this program or an earlier schema.
struct Description {
    qint64 interviews = 0;
    qint64 evocations = 0;
};
Description describe(DbSession& session, MaintenanceQueries::Check check) {
    if (!MaintenanceQueries::passes_check(session, check))
        throw AppError(QCoreApplication::translate("BackupService", "a cópia está danificada"));
    Schema::require_project_tables(session);
    using MaintenanceQueries::Table;
    if (MaintenanceQueries::row_count(session, Table::Projeto) == 0)
        throw AppError(QCoreApplication::translate("BackupService", "a cópia não tem projeto"));
    Description d;
    d.interviews = MaintenanceQueries::row_count(session, Table::Entrevista);
    d.evocations = MaintenanceQueries::row_count(session, Table::Evocacao);
    return d;
}

// Copies the bytes of the file behind fd into a new snapshot in folder; returns its name.
QString copy_into_snapshot(int fd, const QString& folder) {
    PendingFile copy(folder, PendingFile::Naming::Unnamed, folder);
    std::vector<char> buffer(1 << 20);
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(folder, errno);
        if (n == 0)
            break;
        if (const int error = FileOps::write_all(copy.fd(), buffer.data(), n))
            fail(folder, error);
        at += n;
    }
    return name_snapshot(copy, folder);
}

} // namespace

QString BackupService::backups_folder(const QString& project_root) {
    return QDir(project_root).filePath(QStringLiteral("backups"));
}

bool BackupService::is_snapshot_name(const QString& file_name) {
    return name_pattern().match(file_name).hasMatch();
}

namespace {

// A snapshot of the committed state, which is state, copied by SQLite through source.
QString take_snapshot(DbSession& source, const QString& folder, const QString& state) {
    FileOps::make_path(folder);
    PendingFile::remove_stale(folder);
    // VACUUM INTO writes through a name of its own: an empty hidden file, locked while we live.
    PendingFile pending(folder, PendingFile::Naming::Named, folder);
    // SQLite's own consistent copy of the live database.
    MaintenanceQueries::vacuum_into(source, QFile::decodeName(pending.temporary_path()));
    const QString name = name_snapshot(pending, folder);
    record_state(folder, name, state);
    rotate(folder, name);
    return QDir(folder).filePath(name);
}

} // namespace

QString BackupService::snapshot(DbSession& session) {
    return take_snapshot(session, backups_folder(project_root_of(session)),
                         database_state(session.path()));
}

std::optional<QString> BackupService::snapshot_if_changed(DbSession& session) {
    const QString folder = backups_folder(project_root_of(session));
    if (!session.in_transaction()) {
        if (recorded_as(folder, database_state(session.path())))
            return std::nullopt;
        return snapshot(session);
    }
    // VACUUM INTO runs outside transactions: a reader of its own copies what is committed,
    // which the write lock held here keeps as it is.
    const QString state = state_through(session);
    if (recorded_as(folder, state))
        return std::nullopt;
    auto reader = DbSession::open(session.path(), DbAccess::ReadOnly);
    return take_snapshot(*reader, folder, state);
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
            auto copy = DbSession::open(s.path, DbAccess::ReadOnly);
            const Description d = describe(*copy, MaintenanceQueries::Check::Quick);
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

void BackupService::restore(const QString& snapshot_path, DbSession& live) {
    if (!QFileInfo(snapshot_path).isFile())
        throw AppError(QCoreApplication::translate("BackupService",
                                                   "A cópia de segurança não foi encontrada: %1")
                           .arg(snapshot_path));
    if (live.in_transaction())
        throw AppError(QCoreApplication::translate(
            "BackupService", "O projeto tem alterações que ainda não foram gravadas."));
    // The chosen copy is checked before anything else happens: a refused restore changes
    // nothing, not even the list of snapshots.
    std::shared_ptr<DbSession> chosen;
    try {
        chosen = DbSession::open(snapshot_path, DbAccess::ReadOnly);
        describe(*chosen, MaintenanceQueries::Check::Full);
    } catch (const AppError& error) {
        throw AppError(QCoreApplication::translate(
                           "BackupService", "A cópia de segurança não pode ser restaurada: %1")
                           .arg(error.message()));
    }
    const QString folder = backups_folder(project_root_of(live));
    FileOps::make_path(folder);
    PendingFile::remove_stale(folder);

    MaintenanceQueries::OnlineBackup backup(live, *chosen);
    // Copying no page yet takes the live database's write lock: from here to the end no other
    // window or command can commit, so the state kept below is the one being replaced.
    backup.step(0);
    // Read through a descriptor kept open until the lock is let go (see database_state).
    const int fd = ::open(QFile::encodeName(live.path()).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail(live.path(), errno);
    try {
        const QString state = state_of(fd);
        if (!recorded_as(folder, state)) {
            const QString kept = copy_into_snapshot(fd, folder);
            record_state(folder, kept, state);
            rotate(folder, kept);
        }
        while (backup.step(-1)) {
        }
        backup.finish();
    } catch (...) {
        try {
            backup.finish(); // nothing copied is kept: the live database stays as it was
        } catch (const AppError&) {
        }
        ::close(fd);
        throw;
    }
    ::close(fd);
    // The restored state is a copy already: no new snapshot of it until it changes.
    record_state(folder, QFileInfo(snapshot_path).fileName(), database_state(live.path()));
}
