#include "database/DatabaseManager.h"

#include "common/AppError.h"
#include "database/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>

DatabaseManager& DatabaseManager::get_instance() {
    // Never destroyed: the program closes the database explicitly before it ends.
    static DatabaseManager* instance = new DatabaseManager;
    return *instance;
}

QString DatabaseManager::not_initialized_message() {
    return QCoreApplication::translate(
        "DatabaseManager", "Banco de dados não inicializado. Abra ou crie um projeto primeiro.");
}

bool DatabaseManager::is_empty_file(const QString& db_path) {
    const QFileInfo existing(db_path);
    return existing.exists() && existing.isFile() && existing.size() == 0;
}

void DatabaseManager::initialize_db(const QString& db_path, DbAccess access) {
    db_path_ = db_path;
    // A file that is there already must be a project before anything is written into it: a
    // foreign database (or an empty file) is refused as it is.
    const bool new_file = !QFileInfo::exists(db_path);
    if (is_empty_file(db_path))
        throw AppError(QCoreApplication::translate(
            "DatabaseManager", "o arquivo está vazio: não é um projeto do Corvelo"));
    std::shared_ptr<DbSession> fresh = DbSession::open(db_path, access);
    if (!new_file)
        Schema::require_project_tables(*fresh);
    if (before_upgrade_ && Schema::needs_upgrade(*fresh))
        before_upgrade_(*fresh);
    Schema::create_missing_tables(*fresh);
    Schema::upgrade_columns(*fresh);
    Schema::create_missing_indexes(*fresh);
    if (session_)
        session_->release();
    session_ = std::move(fresh);
    read_from_upgraded_copy_ = false;
}

std::shared_ptr<DbSession> DatabaseManager::open_for_reading(const QString& db_path,
                                                             bool* upgraded_copy) {
    std::shared_ptr<DbSession> fresh = DbSession::open(db_path, DbAccess::ReadOnly);
    Schema::require_project_tables(*fresh);
    const bool earlier_schema = Schema::needs_upgrade(*fresh);
    if (earlier_schema) {
        // Read as the window would after its upgrade, without writing the file: a copy in
        // memory gets the columns added since, and reads go to it.
        std::shared_ptr<DbSession> copy =
            DbSession::open(QStringLiteral(":memory:"), DbAccess::ReadWrite);
        fresh->copy_into(*copy);
        Schema::upgrade_columns(*copy);
        Schema::create_missing_indexes(*copy);
        fresh = std::move(copy);
    }
    if (upgraded_copy)
        *upgraded_copy = earlier_schema;
    return fresh;
}

void DatabaseManager::open_existing(const QString& db_path, DbAccess access) {
    bool upgraded_copy = false;
    std::shared_ptr<DbSession> fresh;
    if (access == DbAccess::ReadOnly) {
        fresh = open_for_reading(db_path, &upgraded_copy);
    } else {
        fresh = DbSession::open(db_path, access);
        Schema::require_project_tables(*fresh);
    }
    if (session_)
        session_->release();
    session_ = std::move(fresh);
    db_path_ = db_path;
    read_from_upgraded_copy_ = upgraded_copy;
}

std::shared_ptr<DbSession> DatabaseManager::get_session() const {
    if (!session_)
        throw AppError(not_initialized_message());
    return session_;
}

void DatabaseManager::close() {
    read_from_upgraded_copy_ = false;
    if (session_) {
        session_->release();
        session_.reset();
    }
    db_path_.clear();
}
