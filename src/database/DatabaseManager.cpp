#include "database/DatabaseManager.h"

#include "common/AppError.h"
#include "database/Schema.h"

DatabaseManager& DatabaseManager::get_instance() {
    // Never destroyed: the program closes the database explicitly before it ends.
    static DatabaseManager* instance = new DatabaseManager;
    return *instance;
}

QString DatabaseManager::not_initialized_message() {
    return QStringLiteral("Banco de dados não inicializado. Abra ou crie um projeto primeiro.");
}

void DatabaseManager::initialize_db(const QString& db_path, DbAccess access) {
    db_path_ = db_path;
    std::shared_ptr<DbSession> fresh = DbSession::open(db_path, access);
    if (before_upgrade_ && Schema::needs_upgrade(*fresh))
        before_upgrade_(*fresh);
    Schema::create_missing_tables(*fresh);
    Schema::upgrade_columns(*fresh);
    if (session_)
        session_->release();
    session_ = std::move(fresh);
}

void DatabaseManager::open_existing(const QString& db_path, DbAccess access) {
    std::shared_ptr<DbSession> fresh = DbSession::open(db_path, access);
    for (const char* table : {"projeto", "entrevista", "evocacao", "categoria_discursiva",
                              "espacialidade_discursiva", "sujeito"})
        if (Schema::column_names(*fresh, QString::fromLatin1(table)).isEmpty())
            throw AppError(QStringLiteral("o arquivo não é um projeto do Corvelo (falta a "
                                          "tabela %1)")
                               .arg(QLatin1String(table)));
    if (session_)
        session_->release();
    session_ = std::move(fresh);
    db_path_ = db_path;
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
