#include "database/Statement.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <sqlite3.h>

namespace {

[[noreturn]] void throw_sqlite_error(sqlite3* db) {
    throw AppError(Statement::error_text(db));
}

// Text and blobs are bound without a copy by SQLite: their bytes live in kept until the
// statement is finalized.
void bind_value(sqlite3* db, sqlite3_stmt* stmt, int index, const QVariant& value,
                std::vector<QByteArray>& kept) {
    int rc = SQLITE_OK;
    if (!value.isValid()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            kept.push_back(value.toByteArray());
            rc = sqlite3_bind_blob64(stmt, index, kept.back().constData(),
                                     quint64(kept.back().size()), SQLITE_STATIC);
            break;
        }
        default: {
            // A null QString is still a text: required columns never receive NULL by accident.
            kept.push_back(value.toString().toUtf8());
            rc = sqlite3_bind_text64(stmt, index, kept.back().constData(),
                                     quint64(kept.back().size()), SQLITE_STATIC, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throw_sqlite_error(db);
}

} // namespace

QString Statement::error_text(sqlite3* db) {
    // A write was cut short (a crash, a kill) and its journal is still beside the file: only a
    // connection that may write can roll it back. SQLite alone says "attempt to write a
    // readonly database", which sends the reader looking for the wrong fault.
    if (sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK)
        return QCoreApplication::translate(
            "Statement", "o projeto precisa ser recuperado de uma gravação interrompida; "
                         "abra-o na janela do Corvelo (ou use um comando que grava, como "
                         "import) para recuperá-lo");
    return QString::fromUtf8(sqlite3_errmsg(db));
}

StatementCache::~StatementCache() {
    close();
}

sqlite3_stmt* StatementCache::take(const QByteArray& sql) {
    return closed_ ? nullptr : idle_.take(sql);
}

void StatementCache::give_back(const QByteArray& sql, sqlite3_stmt* statement) {
    if (closed_ || idle_.size() >= capacity || idle_.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    idle_.insert(sql, statement);
}

void StatementCache::close() {
    for (sqlite3_stmt* statement : std::as_const(idle_))
        sqlite3_finalize(statement);
    idle_.clear();
    closed_ = true;
}

Statement::Statement(sqlite3* db, const QString& sql, const QVariantList& values,
                     std::shared_ptr<StatementCache> cache)
    : db_(db), cache_(std::move(cache)), sql_(sql.toUtf8()) {
    if (cache_)
        stmt_ = cache_->take(sql_);
    if (!stmt_ &&
        sqlite3_prepare_v3(db_, sql_.constData(), int(sql_.size()),
                           cache_ ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr) != SQLITE_OK)
        throw_sqlite_error(db_);
    if (!stmt_) // only a comment or white space
        return;
    try {
        for (int i = 0; i < values.size(); ++i)
            bind_value(db_, stmt_, i + 1, values[i], bound_);
    } catch (...) {
        release_statement();
        throw;
    }
}

void Statement::release_statement() {
    if (!stmt_)
        return;
    // Reset before the bound bytes go: SQLite reads them in place until then.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (cache_)
        cache_->give_back(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

void Statement::execute() {
    if (!stmt_)
        return;
    step();
    first_row_pending_ = has_row_;
    if (!sqlite3_stmt_readonly(stmt_))
        rows_affected_ = sqlite3_changes64(db_);
}

void Statement::execute_with(const QVariantList& values) {
    if (!stmt_)
        return;
    // Reset before the bound bytes go: SQLite reads them in place until then.
    sqlite3_reset(stmt_);
    bound_.clear();
    for (int i = 0; i < values.size(); ++i)
        bind_value(db_, stmt_, i + 1, values[i], bound_);
    execute();
}

bool Statement::read_only() const {
    return !stmt_ || sqlite3_stmt_readonly(stmt_);
}

Statement::~Statement() {
    release_statement();
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), cache_(std::move(other.cache_)),
      sql_(std::move(other.sql_)), bound_(std::move(other.bound_)), has_row_(other.has_row_),
      first_row_pending_(other.first_row_pending_), rows_affected_(other.rows_affected_) {
    other.stmt_ = nullptr;
    other.has_row_ = false;
}

void Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        has_row_ = true;
        return;
    }
    has_row_ = false;
    if (rc != SQLITE_DONE)
        throw_sqlite_error(db_);
    // Done: let go of the read lock at once, not when the object dies.
    sqlite3_reset(stmt_);
}

bool Statement::next() {
    if (first_row_pending_) {
        first_row_pending_ = false;
        return true;
    }
    if (!has_row_)
        return false;
    step();
    return has_row_;
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(stmt_, column);
        return QVariant(
            QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(stmt_, column)));
    }
    default:
        return QVariant(text(column));
    }
}

QByteArrayView Statement::utf8(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QByteArrayView(data, sqlite3_column_bytes(stmt_, column));
}

QString Statement::text(int column) const {
    return text_of(utf8(column));
}

QString Statement::text_of(QByteArrayView bytes) {
    // QString::fromUtf8 drops a leading byte-order mark; a stored text keeps it.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder(bytes);
    }
    return QString::fromUtf8(bytes);
}

qint64 Statement::int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool Statement::is_null(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

int Statement::column_count() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::column_name(int column) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}
