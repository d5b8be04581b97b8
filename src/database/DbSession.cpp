#include "database/DbSession.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/SqlError.h"

#include <QSqlDatabase>
#include <QSqlError>

DbSession::DbSession(QString connection_name) : connection_name_(std::move(connection_name)) {}

DbSession::~DbSession() {
    release();
}

void DbSession::ensure_open() const {
    if (released_)
        throw AppError(DatabaseManager::not_initialized_message());
}

void DbSession::ensure_transaction() {
    if (in_transaction_)
        return;
    QSqlDatabase db = QSqlDatabase::database(connection_name_, false);
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN")))
        throw AppError(sql_error_text(begin.lastError()));
    in_transaction_ = true;
}

QSqlQuery DbSession::run(const QString& sql, const QVariantList& values) {
    ensure_open();
    ensure_transaction();
    QSqlQuery query(QSqlDatabase::database(connection_name_, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw AppError(sql_error_text(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw AppError(sql_error_text(query.lastError()));
    return query;
}

qint64 DbSession::last_insert_id() {
    QSqlQuery query = run(QStringLiteral("SELECT last_insert_rowid()"));
    query.next();
    return query.value(0).toLongLong();
}

void DbSession::commit() {
    ensure_open();
    if (!in_transaction_)
        return;
    QSqlQuery query(QSqlDatabase::database(connection_name_, false));
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QString message = sql_error_text(query.lastError());
        // Leave the handle usable at once: nothing of the failed transaction survives.
        rollback();
        throw AppError(message);
    }
    in_transaction_ = false;
}

void DbSession::commit_work(const std::function<void(DbSession&)>& work) {
    try {
        work(*this);
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void DbSession::rollback() {
    if (released_ || !in_transaction_)
        return;
    QSqlQuery query(QSqlDatabase::database(connection_name_, false));
    // A statement error (for instance SQLite having rolled back by itself already)
    // still leaves no transaction open.
    query.exec(QStringLiteral("ROLLBACK"));
    in_transaction_ = false;
}

void DbSession::release() {
    if (released_)
        return;
    rollback();
    {
        QSqlDatabase db = QSqlDatabase::database(connection_name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name_);
    released_ = true;
}
