#include "database/Schema.h"

#include "common/AppError.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

namespace Schema {
namespace {

bool lacks_column(DbSession& session, const QString& table, const QString& column) {
    const QStringList columns = column_names(session, table);
    return !columns.isEmpty() && !columns.contains(column);
}

void add_column_if_missing(DbSession& session, const QString& table, const QString& column,
                           const QString& alter_sql) {
    if (lacks_column(session, table, column))
        session.commit_work([&](DbSession& s) { s.run(alter_sql); });
}

// The columns databases of the earlier schema lack, and how each is added.
struct AddedColumn {
    QString table;
    QString column;
    QString alter_sql;
};
const QList<AddedColumn>& added_columns() {
    static const QList<AddedColumn> columns = {
        {QStringLiteral("evocacao"), QStringLiteral("periodo"),
         QStringLiteral("ALTER TABLE evocacao ADD COLUMN periodo VARCHAR(255)")},
        {QStringLiteral("sujeito"), QStringLiteral("estado_civil"),
         QStringLiteral("ALTER TABLE sujeito ADD COLUMN estado_civil VARCHAR(100)")},
    };
    return columns;
}

bool added_by_upgrade(const QString& table, const QString& column) {
    return std::any_of(added_columns().begin(), added_columns().end(), [&](const AddedColumn& a) {
        return a.table == table && a.column == column;
    });
}

// Every table with its columns in order, as the statements below create them: read once from
// an in-memory database, so the list cannot drift from the statements.
const QList<std::pair<QString, QStringList>>& expected_tables() {
    static const QList<std::pair<QString, QStringList>> tables = [] {
        auto memory = DbSession::open(QStringLiteral(":memory:"), DbAccess::ReadWrite);
        create_missing_tables(*memory);
        QList<std::pair<QString, QStringList>> found;
        Statement names = memory->run(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid"));
        while (names.next())
            found.append({names.text(0), {}});
        for (auto& [table, columns] : found)
            columns = column_names(*memory, table);
        return found;
    }();
    return tables;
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

namespace {

// Name and indexed columns of each index: the interview's is ordered as its evocation list is
// (by position); the pair's serves the counts by pair and by category; the interview's own
// sujeito_id is indexed for a subject's deletion, which clears it.
struct Index {
    QString name;
    QString on;
};
const QList<Index>& indexes() {
    static const QList<Index> list = {
        {QStringLiteral("ix_evocacao_entrevista"),
         QStringLiteral("evocacao (entrevista_id, posicao_inicial)")},
        {QStringLiteral("ix_evocacao_codigos"),
         QStringLiteral("evocacao (categoria_id, espacialidade_id)")},
        {QStringLiteral("ix_evocacao_espacialidade"),
         QStringLiteral("evocacao (espacialidade_id)")},
        {QStringLiteral("ix_evocacao_sujeito"), QStringLiteral("evocacao (sujeito_id)")},
        {QStringLiteral("ix_entrevista_sujeito"), QStringLiteral("entrevista (sujeito_id)")},
    };
    return list;
}

bool has_index(DbSession& session, const QString& name) {
    Statement query = session.run(
        QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?"), {name});
    return query.next();
}

} // namespace

const QStringList& index_statements() {
    static const QStringList statements = [] {
        QStringList list;
        for (const Index& index : indexes())
            list << QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2").arg(index.name, index.on);
        return list;
    }();
    return statements;
}

bool has_indexes(DbSession& session) {
    return std::all_of(indexes().begin(), indexes().end(),
                       [&](const Index& index) { return has_index(session, index.name); });
}

void create_missing_indexes(DbSession& session) {
    if (has_indexes(session))
        return;
    try {
        session.commit_work([](DbSession& s) {
            for (const QString& sql : index_statements())
                s.run(sql);
        });
    } catch (const AppError&) {
        // Rolled back: the project reads the same without them, only more slowly.
    }
}

void create_missing_tables(DbSession& session) {
    session.commit_work([](DbSession& s) {
        for (const QString& sql : create_statements())
            s.run(sql);
    });
}

bool needs_upgrade(DbSession& session) {
    return std::any_of(added_columns().begin(), added_columns().end(), [&](const AddedColumn& a) {
        return lacks_column(session, a.table, a.column);
    });
}

void upgrade_columns(DbSession& session) {
    for (const AddedColumn& a : added_columns())
        add_column_if_missing(session, a.table, a.column, a.alter_sql);
}

void require_project_tables(DbSession& session) {
    for (const auto& [table, columns] : expected_tables()) {
        const QStringList present = column_names(session, table);
        if (present.isEmpty())
            throw AppError(QCoreApplication::translate(
                               "Schema", "o arquivo não é um projeto do Corvelo (falta a "
                                         "tabela %1)")
                               .arg(table));
        for (const QString& column : columns)
            if (!present.contains(column) && !added_by_upgrade(table, column))
                throw AppError(QCoreApplication::translate(
                                   "Schema", "o arquivo não é um projeto do Corvelo (falta a "
                                             "coluna %1.%2)")
                                   .arg(table, column));
    }
}

QStringList column_names(DbSession& session, const QString& table) {
    // table is one of our own fixed names, never outside input; pragma_table_info takes it bound.
    Statement query = session.run(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList names;
    while (query.next())
        names << query.text(0);
    return names;
}

} // namespace Schema
