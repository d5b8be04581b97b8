#include "database/Schema.h"

#include "common/AppError.h"
#include "database/SqlError.h"

#include <QSqlQuery>

namespace Schema {
namespace {

void exec_or_throw(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        throw AppError(sql_error_text(query.lastError()));
}

// Runs the statements in one transaction; on failure nothing of it stays.
void run_in_transaction(QSqlDatabase& db, const QStringList& statements) {
    QSqlQuery query(db);
    exec_or_throw(query, QStringLiteral("BEGIN"));
    try {
        for (const QString& sql : statements)
            exec_or_throw(query, sql);
        exec_or_throw(query, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void add_column_if_missing(QSqlDatabase& db, const QString& table, const QString& column,
                           const QString& alter_sql) {
    if (!column_names(db, table).contains(column))
        run_in_transaction(db, {alter_sql});
}

} // namespace

const QStringList& create_statements() {
    static const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS projeto ("
                       "id INTEGER NOT NULL, "
                       "nome VARCHAR(255) NOT NULL, "
                       "descricao TEXT, "
                       "data_criacao DATETIME, "
                       "observacoes_metodologicas TEXT, "
                       "PRIMARY KEY (id))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS sujeito ("
                       "id INTEGER NOT NULL, "
                       "codigo_pseudonimo VARCHAR(255) NOT NULL, "
                       "nome_opcional VARCHAR(255), "
                       "idade INTEGER, "
                       "genero VARCHAR(100), "
                       "sexualidade VARCHAR(100), "
                       "raca_cor VARCHAR(100), "
                       "estado_civil VARCHAR(100), "
                       "escolaridade VARCHAR(255), "
                       "renda VARCHAR(100), "
                       "filhos INTEGER, "
                       "municipio VARCHAR(255), "
                       "bairro VARCHAR(255), "
                       "vila VARCHAR(255), "
                       "rua VARCHAR(255), "
                       "numero VARCHAR(50), "
                       "autor VARCHAR(255), "
                       "idade_autor INTEGER, "
                       "bairro_autor VARCHAR(255), "
                       "reincidencia_autor VARCHAR(100), "
                       "reincidencia_vitima VARCHAR(100), "
                       "registro VARCHAR(100), "
                       "ano INTEGER, "
                       "sexo_autor VARCHAR(100), "
                       "escolaridade_autor VARCHAR(255), "
                       "PRIMARY KEY (id), "
                       "UNIQUE (codigo_pseudonimo))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS entrevista ("
                       "id INTEGER NOT NULL, "
                       "titulo VARCHAR(255) NOT NULL, "
                       "nome_arquivo_original VARCHAR(255) NOT NULL, "
                       "caminho_relativo_arquivo VARCHAR(512) NOT NULL, "
                       "texto_extraido TEXT NOT NULL, "
                       "data_importacao DATETIME, "
                       "sujeito_id INTEGER, "
                       "PRIMARY KEY (id), "
                       "FOREIGN KEY(sujeito_id) REFERENCES sujeito (id) ON DELETE SET NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS categoria_discursiva ("
                       "id INTEGER NOT NULL, "
                       "nome VARCHAR(255) NOT NULL, "
                       "descricao TEXT, "
                       "observacoes TEXT, "
                       "PRIMARY KEY (id), "
                       "UNIQUE (nome))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS espacialidade_discursiva ("
                       "id INTEGER NOT NULL, "
                       "nome VARCHAR(255) NOT NULL, "
                       "descricao TEXT, "
                       "observacoes TEXT, "
                       "PRIMARY KEY (id), "
                       "UNIQUE (nome))"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS evocacao ("
                       "id INTEGER NOT NULL, "
                       "entrevista_id INTEGER NOT NULL, "
                       "sujeito_id INTEGER, "
                       "categoria_id INTEGER NOT NULL, "
                       "espacialidade_id INTEGER NOT NULL, "
                       "trecho_literal TEXT NOT NULL, "
                       "posicao_inicial INTEGER NOT NULL, "
                       "posicao_final INTEGER NOT NULL, "
                       "elementos TEXT, "
                       "sujeito_relacao VARCHAR(255), "
                       "periodo VARCHAR(255), "
                       "observacoes_analiticas TEXT, "
                       "data_criacao DATETIME, "
                       "data_edicao DATETIME, "
                       "PRIMARY KEY (id), "
                       "FOREIGN KEY(entrevista_id) REFERENCES entrevista (id) ON DELETE CASCADE, "
                       "FOREIGN KEY(sujeito_id) REFERENCES sujeito (id) ON DELETE SET NULL, "
                       "FOREIGN KEY(categoria_id) REFERENCES categoria_discursiva (id), "
                       "FOREIGN KEY(espacialidade_id) REFERENCES espacialidade_discursiva (id))"),
    };
    return statements;
}

void create_missing_tables(QSqlDatabase& db) {
    run_in_transaction(db, create_statements());
}

void upgrade_columns(QSqlDatabase& db) {
    add_column_if_missing(db, QStringLiteral("evocacao"), QStringLiteral("periodo"),
                          QStringLiteral("ALTER TABLE evocacao ADD COLUMN periodo VARCHAR(255)"));
    add_column_if_missing(
        db, QStringLiteral("sujeito"), QStringLiteral("estado_civil"),
        QStringLiteral("ALTER TABLE sujeito ADD COLUMN estado_civil VARCHAR(100)"));
}

QStringList column_names(QSqlDatabase& db, const QString& table) {
    // table is one of our own fixed names, never outside input; pragma_table_info takes it bound.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (!query.exec())
        throw AppError(sql_error_text(query.lastError()));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace Schema
