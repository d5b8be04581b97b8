#include "database/MaintenanceQueries.h"

#include "common/AppError.h"

#include <sqlite3.h>

#include <QCoreApplication>

namespace MaintenanceQueries {

void vacuum_into(DbSession& session, const QString& path) {
    // The name comes bound.
    session.run_standalone(QStringLiteral("VACUUM INTO ?"), {path});
}

bool passes_check(DbSession& session, Check check) {
    Statement verdict =
        session.run(check == Check::Quick ? QStringLiteral("PRAGMA quick_check")
                                          : QStringLiteral("PRAGMA integrity_check"));
    return verdict.next() && verdict.text(0) == QLatin1String("ok");
}

namespace {

// One fixed statement per table: no table name is ever put into SQL text from elsewhere.
QString count_statement(Table table) {
    switch (table) {
    case Table::Entrevista:
        return QStringLiteral("SELECT count(*) FROM entrevista");
    case Table::Sujeito:
        return QStringLiteral("SELECT count(*) FROM sujeito");
    case Table::Evocacao:
        return QStringLiteral("SELECT count(*) FROM evocacao");
    case Table::CategoriaDiscursiva:
        return QStringLiteral("SELECT count(*) FROM categoria_discursiva");
    case Table::EspacialidadeDiscursiva:
        return QStringLiteral("SELECT count(*) FROM espacialidade_discursiva");
    case Table::Projeto:
        return QStringLiteral("SELECT count(*) FROM projeto");
    }
    throw AppError(QCoreApplication::translate("MaintenanceQueries", "Tabela desconhecida."));
}

} // namespace

qint64 row_count(DbSession& session, Table table) {
    Statement query = session.run(count_statement(table));
    return query.next() ? query.int64(0) : 0;
}

std::optional<FileState> file_state(DbSession& session) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(session.native_handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
            SQLITE_OK ||
        !file || !file->pMethods)
        return std::nullopt;
    unsigned char counter[4];
    sqlite3_int64 size = 0;
    if (file->pMethods->xRead(file, counter, sizeof counter, 24) != SQLITE_OK ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return std::nullopt;
    return FileState{QByteArray(reinterpret_cast<const char*>(counter), sizeof counter),
                     qint64(size)};
}

OnlineBackup::OnlineBackup(DbSession& destination, DbSession& source)
    : destination_(destination.native_handle()),
      backup_(sqlite3_backup_init(destination_, "main", source.native_handle(), "main")) {
    if (!backup_)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(destination_)));
}

OnlineBackup::~OnlineBackup() {
    try {
        finish();
    } catch (const AppError&) {
    }
}

bool OnlineBackup::step(int count) {
    const int rc = sqlite3_backup_step(backup_, count);
    if (rc == SQLITE_OK)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString reason = QString::fromUtf8(sqlite3_errstr(rc));
    finish();
    throw AppError(reason);
}

void OnlineBackup::finish() {
    if (!backup_)
        return;
    const int rc = sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (rc != SQLITE_OK)
        throw AppError(QString::fromUtf8(sqlite3_errmsg(destination_)));
}

} // namespace MaintenanceQueries
