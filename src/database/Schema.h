#pragma once

#include <QSqlDatabase>
#include <QStringList>

// The project database's tables. Creation and upgrade run on a fresh connection
// before it becomes the shared handle, so they speak to QSqlDatabase directly.
namespace Schema {

// CREATE TABLE statements in dependency order (referenced tables first).
const QStringList& create_statements();

// Creates the tables the file lacks, all in one transaction. Existing tables are not touched.
void create_missing_tables(QSqlDatabase& db);

// Adds evocacao.periodo and sujeito.estado_civil to databases of the earlier schema,
// each in a transaction of its own.
void upgrade_columns(QSqlDatabase& db);

QStringList column_names(QSqlDatabase& db, const QString& table);

} // namespace Schema
