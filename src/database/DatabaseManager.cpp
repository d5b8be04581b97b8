#include "database/DatabaseManager.h"

#include "common/AppError.h"
#include "database/Schema.h"
#include "database/SqlError.h"

#include <QSqlDatabase>
#include <QSqlQuery>

DatabaseManager& DatabaseManager::get_instance() {
    // Never destroyed: Qt's own connection registry may be gone by the time static objects
    // die, so the program closes the database explicitly before it ends.
    static DatabaseManager* instance = new DatabaseManager;
    return *instance;
}

QString DatabaseManager::not_initialized_message() {
    return QStringLiteral("Banco de dados não inicializado. Abra ou crie um projeto primeiro.");
}

void DatabaseManager::initialize_db(const QString& db_path, const QString& connect_options) {
    db_path_ = db_path;
    const QString name = QStringLiteral("corvelo_%1").arg(++connection_counter_);
    try {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(db_path);
            db.setConnectOptions(connect_options);
            if (!db.open())
                throw AppError(sql_error_text(db.lastError()));
            // Must run outside any transaction, where SQLite would ignore it.
            QSqlQuery pragma(db);
            if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
                throw AppError(sql_error_text(pragma.lastError()));
            Schema::create_missing_tables(db);
            Schema::upgrade_columns(db);
        }
    } catch (...) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        throw;
    }
    if (session_)
        session_->release();
    session_ = std::make_shared<DbSession>(name);
}

std::shared_ptr<DbSession> DatabaseManager::get_session() const {
    if (!session_)
        throw AppError(not_initialized_message());
    return session_;
}

void DatabaseManager::close() {
    if (session_) {
        session_->release();
        session_.reset();
    }
    db_path_.clear();
}
