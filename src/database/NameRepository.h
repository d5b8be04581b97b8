#pragma once

#include "database/DbSession.h"
#include "database/SqlValues.h"
#include "models/CategoriaDiscursiva.h"
#include "models/EspacialidadeDiscursiva.h"

#include <QHash>
#include <QStringList>
#include <optional>

// Categories and spatialities share one shape and one life; only the table differs.
template <typename Entity> struct NameTable;
template <> struct NameTable<CategoriaDiscursiva> {
    static QString name() { return QStringLiteral("categoria_discursiva"); }
};
template <> struct NameTable<EspacialidadeDiscursiva> {
    static QString name() { return QStringLiteral("espacialidade_discursiva"); }
};

template <typename Entity> class NameRepository {
public:
    // First row whose nome equals the given one under SQLite's NOCASE (ASCII-only folding).
    static std::optional<Entity> find_nocase(DbSession& session, const QString& nome) {
        Statement query =
            session.run(QStringLiteral("SELECT id, nome, descricao, observacoes FROM %1 "
                                       "WHERE nome = ? COLLATE NOCASE ORDER BY id LIMIT 1")
                            .arg(NameTable<Entity>::name()),
                        {nome});
        if (!query.next())
            return std::nullopt;
        return read_row(query);
    }

    static std::optional<Entity> find(DbSession& session, qint64 id) {
        Statement query = session.run(
            QStringLiteral("SELECT id, nome, descricao, observacoes FROM %1 WHERE id = ?")
                .arg(NameTable<Entity>::name()),
            {id});
        if (!query.next())
            return std::nullopt;
        return read_row(query);
    }

    // Does not commit.
    static qint64 insert(DbSession& session, Entity& entity) {
        session.run(QStringLiteral("INSERT INTO %1 (nome, descricao, observacoes) VALUES (?, ?, ?)")
                        .arg(NameTable<Entity>::name()),
                    {entity.nome, SqlValues::to_sql(entity.descricao),
                     SqlValues::to_sql(entity.observacoes)});
        entity.id = session.last_insert_id();
        return entity.id;
    }

    // Puts a row back with its own key (undo and redo). Does not commit.
    static void insert_exact(DbSession& session, const Entity& entity) {
        session.run(
            QStringLiteral("INSERT INTO %1 (id, nome, descricao, observacoes) VALUES (?, ?, ?, ?)")
                .arg(NameTable<Entity>::name()),
            {entity.id, entity.nome, SqlValues::to_sql(entity.descricao),
             SqlValues::to_sql(entity.observacoes)});
    }

    // Deletes the row unless an evocation uses it. Does not commit.
    static void remove_if_unused(DbSession& session, qint64 id) {
        const QString column = NameTable<Entity>::name() == QLatin1String("categoria_discursiva")
                                   ? QStringLiteral("categoria_id")
                                   : QStringLiteral("espacialidade_id");
        session.run(QStringLiteral("DELETE FROM %1 WHERE id = ? AND NOT EXISTS "
                                   "(SELECT 1 FROM evocacao WHERE %2 = ?)")
                        .arg(NameTable<Entity>::name(), column),
                    {id, id});
    }

    // All names in code-point order.
    static QStringList all_names(DbSession& session) {
        Statement query = session.run(
            QStringLiteral("SELECT nome FROM %1 ORDER BY nome, id").arg(NameTable<Entity>::name()));
        QStringList names;
        while (query.next())
            names << query.text(0);
        return names;
    }

    // Every name by its id.
    static QHash<qint64, QString> names_by_id(DbSession& session) {
        Statement query =
            session.run(QStringLiteral("SELECT id, nome FROM %1").arg(NameTable<Entity>::name()));
        QHash<qint64, QString> names;
        while (query.next())
            names.insert(query.int64(0), query.text(1));
        return names;
    }

private:
    static Entity read_row(const Statement& query) {
        Entity entity;
        entity.id = query.int64(0);
        entity.nome = query.text(1);
        entity.descricao = SqlValues::opt_text(query, 2);
        entity.observacoes = SqlValues::opt_text(query, 3);
        return entity;
    }
};

using CategoriaRepository = NameRepository<CategoriaDiscursiva>;
using EspacialidadeRepository = NameRepository<EspacialidadeDiscursiva>;
