#pragma once

#include "database/DbSession.h"

#include <QString>
#include <memory>

// The one object through which everything reaches the open project's database.
class DatabaseManager {
public:
    static DatabaseManager& get_instance();

    // Opens or creates the file, brings its schema up to date and only then replaces the
    // shared handle. On failure the previous handle (or none) stays in place.
    // connect_options are Qt SQLite connect options (e.g. QSQLITE_OPEN_READONLY).
    void initialize_db(const QString& db_path, const QString& connect_options = {});
    std::shared_ptr<DbSession> get_session() const;
    void close();

    const QString& db_path() const { return db_path_; }
    bool is_open() const { return session_ != nullptr; }

    static QString not_initialized_message();

    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

private:
    DatabaseManager() = default;
    ~DatabaseManager() = default;

    std::shared_ptr<DbSession> session_;
    QString db_path_;
    int connection_counter_ = 0;
};
