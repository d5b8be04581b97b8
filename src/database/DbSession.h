#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

// The shared handle on the open project's database. A transaction begins by itself
// with the first statement and ends at commit() or rollback(); uncommitted writes are
// visible to later reads through the same handle. Every failure throws AppError with
// SQLite's own message.
class DbSession {
public:
    explicit DbSession(QString connection_name);
    ~DbSession();
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    // Prepares, binds the values positionally and executes one statement.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    // Key of the row inserted by the last statement run on this handle.
    qint64 last_insert_id();

    void commit(); // a failed commit rolls back before it throws
    void rollback();
    // Runs work, then commits; on any failure rolls the whole transaction back and rethrows.
    void commit_work(const std::function<void(DbSession&)>& work);
    bool in_transaction() const { return in_transaction_; }

    // Rolls back what is pending and closes the connection; every later use fails.
    void release();

private:
    void ensure_open() const;
    void ensure_transaction();

    QString connection_name_;
    bool in_transaction_ = false;
    bool released_ = false;
};
