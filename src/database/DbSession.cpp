#include "database/DbSession.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QFile>
#include <sqlite3.h>

namespace {

// Pages kept in memory per connection (negative: KiB). A project of tens of thousands of
// evocations fits, so repeated reads of the same tables do not go back to the disk.
constexpr const char* cache_pragma = "PRAGMA cache_size=-65536";

} // namespace

std::shared_ptr<DbSession> DbSession::open(const QString& path, DbAccess access) {
    return open_with(path, access,
                     SQLITE_OPEN_NOMUTEX | (access == DbAccess::ReadOnly
                                                ? SQLITE_OPEN_READONLY
                                                : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
}

std::shared_ptr<DbSession> DbSession::open_with(const QString& path, DbAccess access, int flags) {
    sqlite3* db = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (sqlite3_open_v2(file.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString message =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw AppError(message);
    }
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, busy_timeout_ms);
    std::shared_ptr<DbSession> session(new DbSession(db, path, access));
    // Must run outside any transaction, where SQLite would ignore it.
    session->exec_plain("PRAGMA foreign_keys=ON");
    session->exec_plain(cache_pragma);
    return session;
}

DbSession::DbSession(sqlite3* db, QString path, DbAccess access)
    : db_(db), path_(std::move(path)), access_(access) {}

DbSession::~DbSession() {
    release();
}

sqlite3* DbSession::native_handle() const {
    if (!db_)
        throw AppError(DatabaseManager::not_initialized_message());
    return db_;
}

void DbSession::exec_plain(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(native_handle(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = Statement::error_text(db_);
        sqlite3_free(error);
        throw AppError(message);
    }
}

void DbSession::write_without_journal() {
    exec_plain("PRAGMA journal_mode=OFF");
    exec_plain("PRAGMA cache_size=-8192");
}

bool DbSession::in_transaction() const {
    return db_ && !sqlite3_get_autocommit(db_);
}

std::shared_ptr<DbSession> DbSession::open_reader() const {
    if (in_transaction() || !QFileInfo(path_).isFile())
        return nullptr;
    return open_with(path_, DbAccess::ReadOnly, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
}

Statement DbSession::run(const QString& sql, const QVariantList& values) {
    Statement statement(native_handle(), sql, values, statements_);
    // IMMEDIATE takes the write lock up front, so a writer elsewhere is waited for here
    // rather than failing half-way through the command.
    if (!statement.read_only() && !in_transaction())
        exec_plain("BEGIN IMMEDIATE");
    statement.execute();
    return statement;
}

void DbSession::begin(Begin kind) {
    if (in_transaction())
        throw AppError(QCoreApplication::translate(
            "DbSession", "O projeto tem alterações que ainda não foram gravadas."));
    exec_plain(kind == Begin::Writing ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    if (kind == Begin::Reading) {
        // A deferred transaction takes its read lock at the first read: take it now.
        Statement first(native_handle(), QStringLiteral("SELECT 1 FROM sqlite_schema LIMIT 1"), {},
                        statements_);
        first.execute();
    }
}

void DbSession::run_standalone(const QString& sql, const QVariantList& values) {
    Statement statement(native_handle(), sql, values, statements_);
    statement.execute();
}

qint64 DbSession::total_changes() const {
    return sqlite3_total_changes64(native_handle());
}

qint64 DbSession::data_version() {
    Statement query = run(QStringLiteral("PRAGMA data_version"));
    return query.next() ? query.int64(0) : 0;
}

qint64 DbSession::last_insert_id() {
    return sqlite3_last_insert_rowid(native_handle());
}

void DbSession::commit() {
    native_handle();
    if (!in_transaction())
        return;
    try {
        exec_plain("COMMIT");
    } catch (...) {
        // Leave the handle usable at once: nothing of the failed transaction survives.
        rollback();
        throw;
    }
}

void DbSession::commit_work(const std::function<void(DbSession&)>& work) {
    // A database whose folder was deleted meanwhile would only say it is read-only. One in memory
    // has no folder (and QFileInfo would take ":memory:" for a path among Qt's resources).
    if (path_ != QLatin1String(":memory:"))
        ProjectFolder::ensure_present(QFileInfo(path_).absolutePath());
    try {
        work(*this);
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void DbSession::rollback() {
    if (!in_transaction())
        return;
    // An error here (SQLite having rolled back by itself already) still leaves no
    // transaction open.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void DbSession::copy_into(DbSession& target) {
    sqlite3_backup* backup =
        sqlite3_backup_init(target.native_handle(), "main", native_handle(), "main");
    if (!backup)
        throw AppError(Statement::error_text(target.native_handle()));
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE)
        throw AppError(QString::fromUtf8(sqlite3_errstr(step)));
    if (finish != SQLITE_OK)
        throw AppError(Statement::error_text(target.native_handle()));
}

void DbSession::release() {
    if (!db_)
        return;
    rollback();
    statements_->close();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}
