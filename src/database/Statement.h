#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// Prepared statements of one connection kept for their next use, one per SQL text: preparing
// costs more than running a small statement, and commands run the same few texts many times.
class StatementCache {
public:
    StatementCache() = default;
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A kept statement for the text, now the caller's; nullptr when none is idle.
    sqlite3_stmt* take(const QByteArray& sql);
    // Keeps a reset statement for its text, or finalizes it (the cache full or closed).
    void give_back(const QByteArray& sql, sqlite3_stmt* statement);
    // Finalizes what is kept and keeps nothing more (the connection is closing).
    void close();

private:
    static constexpr int capacity = 128;
    QHash<QByteArray, sqlite3_stmt*> idle_;
    bool closed_ = false;
};

// One executed SQLite statement and the rows it yields. Text goes in and out as UTF-8
// through SQLite's C API, so every value is stored exactly as given: a leading U+FEFF
// stays, and an empty string is an empty text, never NULL. Only an invalid QVariant
// binds NULL.
class Statement {
public:
    // SQLite's own message for the last failure on db, or ours where SQLite's would mislead.
    static QString error_text(sqlite3* db);

    // Prepares (or takes from the cache, when given one) and binds the values positionally;
    // throws AppError with SQLite's own message.
    Statement(sqlite3* db, const QString& sql, const QVariantList& values,
              std::shared_ptr<StatementCache> cache = nullptr);
    // Takes the first step: a writing statement is done after it, a query is on its first row.
    void execute();
    // Binds other values and executes again: one writing statement prepared once and run for
    // many rows.
    void execute_with(const QVariantList& values);
    // Whether the statement leaves the database as it is (SQLite's own judgement).
    bool read_only() const;
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Moves to the next row; false when there is none.
    bool next();

    QVariant value(int column) const;
    QString text(int column) const;
    // Stored UTF-8 as text() reads it (kept apart from the row, say).
    static QString text_of(QByteArrayView utf8);
    // The column's text as SQLite holds it (UTF-8), valid until the next step.
    QByteArrayView utf8(int column) const;
    qint64 int64(int column) const;
    bool is_null(int column) const;

    int column_count() const;
    QString column_name(int column) const;
    // Rows changed by a writing statement.
    qint64 rows_affected() const { return rows_affected_; }

private:
    void step();
    void release_statement();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::shared_ptr<StatementCache> cache_;
    QByteArray sql_;                // the cache's key
    std::vector<QByteArray> bound_; // bytes SQLite reads in place while the statement lives
    bool has_row_ = false;
    bool first_row_pending_ = false;
    qint64 rows_affected_ = 0;
};
