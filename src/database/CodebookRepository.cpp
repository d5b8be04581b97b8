#include "database/CodebookRepository.h"

#include "database/SqlValues.h"

#include <QHash>

namespace CodebookRepository {
namespace {

// Table and column names come from this fixed table, never from outside input.
QString table(CodeDomain domain) {
    return domain == CodeDomain::Categoria ? QStringLiteral("categoria_discursiva")
                                           : QStringLiteral("espacialidade_discursiva");
}
QString column(CodeDomain domain) {
    return domain == CodeDomain::Categoria ? QStringLiteral("categoria_id")
                                           : QStringLiteral("espacialidade_id");
}

bool guide_tables_exist(DbSession& session) {
    Statement query = session.run(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'codigo_regra'"));
    return query.next() && query.int64(0) > 0;
}

void create_guide_tables(DbSession& session) {
    session.run(QStringLiteral("CREATE TABLE IF NOT EXISTS codigo_regra ("
                               "dominio VARCHAR(20) NOT NULL, "
                               "codigo_id INTEGER NOT NULL, "
                               "regra TEXT NOT NULL, "
                               "PRIMARY KEY (dominio, codigo_id))"));
    session.run(QStringLiteral("CREATE TABLE IF NOT EXISTS codigo_exemplo ("
                               "dominio VARCHAR(20) NOT NULL, "
                               "codigo_id INTEGER NOT NULL, "
                               "evocacao_id INTEGER NOT NULL, "
                               "ordem INTEGER NOT NULL, "
                               "PRIMARY KEY (dominio, codigo_id, evocacao_id))"));
}

// Rules and anchors of every code of the domain, by code id.
void read_guides(DbSession& session, CodeDomain domain, QList<CodebookEntry>& entries) {
    if (!guide_tables_exist(session))
        return;
    QHash<qint64, CodebookEntry*> by_id;
    for (CodebookEntry& e : entries)
        by_id.insert(e.id, &e);
    Statement rules =
        session.run(QStringLiteral("SELECT codigo_id, regra FROM codigo_regra WHERE dominio = ?"),
                    {CodeDomains::id(domain)});
    while (rules.next())
        if (CodebookEntry* e = by_id.value(rules.int64(0)))
            e->regra = rules.text(1);
    // An anchor whose evocation was deleted (here or by an older version) is left out.
    Statement anchors =
        session.run(QStringLiteral("SELECT x.codigo_id, x.evocacao_id FROM codigo_exemplo x "
                                   "JOIN evocacao e ON e.id = x.evocacao_id "
                                   "WHERE x.dominio = ? ORDER BY x.codigo_id, x.ordem"),
                    {CodeDomains::id(domain)});
    while (anchors.next())
        if (CodebookEntry* e = by_id.value(anchors.int64(0)))
            e->exemplos << anchors.int64(1);
}

QList<CodebookEntry> read_entries(DbSession& session, CodeDomain domain,
                                  std::optional<qint64> only) {
    const QString sql =
        QStringLiteral("SELECT c.id, c.nome, c.descricao, c.observacoes, "
                       "(SELECT count(*) FROM evocacao e WHERE e.%2 = c.id) FROM %1 c %3"
                       "ORDER BY c.nome, c.id")
            .arg(table(domain), column(domain),
                 only ? QStringLiteral("WHERE c.id = ? ") : QString());
    Statement query = session.run(sql, only ? QVariantList{*only} : QVariantList{});
    QList<CodebookEntry> entries;
    while (query.next()) {
        CodebookEntry e;
        e.id = query.int64(0);
        e.nome = query.text(1);
        e.descricao = SqlValues::opt_text(query, 2);
        e.observacoes = SqlValues::opt_text(query, 3);
        e.evocacoes = static_cast<int>(query.int64(4));
        entries << e;
    }
    read_guides(session, domain, entries);
    return entries;
}

} // namespace

QList<CodebookEntry> entries(DbSession& session, CodeDomain domain) {
    return read_entries(session, domain, std::nullopt);
}

std::optional<CodebookEntry> entry(DbSession& session, CodeDomain domain, qint64 id) {
    const QList<CodebookEntry> found = read_entries(session, domain, id);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<qint64> other_with_name(DbSession& session, CodeDomain domain, const QString& nome,
                                      qint64 except_id) {
    Statement query = session.run(QStringLiteral("SELECT id FROM %1 WHERE nome = ? COLLATE NOCASE "
                                                 "AND id <> ? ORDER BY id LIMIT 1")
                                      .arg(table(domain)),
                                  {nome, except_id});
    if (!query.next())
        return std::nullopt;
    return query.int64(0);
}

void set_name(DbSession& session, CodeDomain domain, qint64 id, const QString& nome) {
    session.run(QStringLiteral("UPDATE %1 SET nome = ? WHERE id = ?").arg(table(domain)),
                {nome, id});
}

void set_guide(DbSession& session, CodeDomain domain, const CodebookEntry& entry) {
    session.run(
        QStringLiteral("UPDATE %1 SET descricao = ?, observacoes = ? WHERE id = ?")
            .arg(table(domain)),
        {SqlValues::to_sql(entry.descricao), SqlValues::to_sql(entry.observacoes), entry.id});
    const bool has_guide = entry.regra || !entry.exemplos.isEmpty();
    if (!has_guide && !guide_tables_exist(session))
        return; // nothing to keep: the tables are not made for it
    create_guide_tables(session);
    const QString domain_id = CodeDomains::id(domain);
    session.run(QStringLiteral("DELETE FROM codigo_regra WHERE dominio = ? AND codigo_id = ?"),
                {domain_id, entry.id});
    if (entry.regra)
        session.run(
            QStringLiteral("INSERT INTO codigo_regra (dominio, codigo_id, regra) VALUES (?, ?, ?)"),
            {domain_id, entry.id, *entry.regra});
    session.run(QStringLiteral("DELETE FROM codigo_exemplo WHERE dominio = ? AND codigo_id = ?"),
                {domain_id, entry.id});
    int order = 0;
    for (const qint64 evocation : entry.exemplos)
        session.run(QStringLiteral("INSERT OR IGNORE INTO codigo_exemplo "
                                   "(dominio, codigo_id, evocacao_id, ordem) VALUES (?, ?, ?, ?)"),
                    {domain_id, entry.id, evocation, order++});
}

void insert_exact(DbSession& session, CodeDomain domain, const CodebookEntry& entry) {
    session.run(
        QStringLiteral("INSERT INTO %1 (id, nome, descricao, observacoes) VALUES (?, ?, ?, ?)")
            .arg(table(domain)),
        {entry.id, entry.nome, SqlValues::to_sql(entry.descricao),
         SqlValues::to_sql(entry.observacoes)});
    set_guide(session, domain, entry);
}

void remove(DbSession& session, CodeDomain domain, qint64 id) {
    if (guide_tables_exist(session)) {
        session.run(QStringLiteral("DELETE FROM codigo_regra WHERE dominio = ? AND codigo_id = ?"),
                    {CodeDomains::id(domain), id});
        session.run(
            QStringLiteral("DELETE FROM codigo_exemplo WHERE dominio = ? AND codigo_id = ?"),
            {CodeDomains::id(domain), id});
    }
    session.run(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(table(domain)), {id});
}

QList<qint64> evocations_of(DbSession& session, CodeDomain domain, qint64 id) {
    Statement query = session.run(
        QStringLiteral("SELECT id FROM evocacao WHERE %1 = ? ORDER BY id").arg(column(domain)),
        {id});
    QList<qint64> ids;
    while (query.next())
        ids << query.int64(0);
    return ids;
}

void move_evocations(DbSession& session, CodeDomain domain, qint64 from_id, qint64 to_id) {
    session.run(QStringLiteral("UPDATE evocacao SET %1 = ? WHERE %1 = ?").arg(column(domain)),
                {to_id, from_id});
}

void set_code_of(DbSession& session, CodeDomain domain, const QList<qint64>& evocation_ids,
                 qint64 code_id) {
    const QString sql =
        QStringLiteral("UPDATE evocacao SET %1 = ? WHERE id = ?").arg(column(domain));
    for (const qint64 id : evocation_ids)
        session.run(sql, {code_id, id});
}

namespace {

const QString example_columns =
    QStringLiteral("SELECT e.id, e.entrevista_id, e.trecho_literal, i.titulo, s.codigo_pseudonimo, "
                   "e.posicao_inicial, e.posicao_final FROM evocacao e "
                   "JOIN entrevista i ON i.id = e.entrevista_id "
                   "LEFT JOIN sujeito s ON s.id = e.sujeito_id ");

AnchorExample read_example(const Statement& query) {
    AnchorExample example;
    example.evocacao_id = query.int64(0);
    example.entrevista_id = query.int64(1);
    example.trecho = query.text(2);
    example.entrevista = query.text(3);
    example.sujeito = SqlValues::opt_text(query, 4);
    example.posicao_inicial = static_cast<int>(query.int64(5));
    example.posicao_final = static_cast<int>(query.int64(6));
    return example;
}

} // namespace

QList<AnchorExample> anchor_examples(DbSession& session, const QList<qint64>& evocation_ids) {
    QList<AnchorExample> examples;
    const QString sql = example_columns + QStringLiteral("WHERE e.id = ?");
    for (const qint64 id : evocation_ids) {
        Statement query = session.run(sql, {id});
        if (query.next())
            examples << read_example(query);
    }
    return examples;
}

QList<AnchorExample> examples_of(DbSession& session, CodeDomain domain, qint64 id) {
    Statement query =
        session.run(example_columns + QStringLiteral("WHERE e.%1 = ? ORDER BY i.titulo, i.id, "
                                                     "e.posicao_inicial, e.id")
                                          .arg(column(domain)),
                    {id});
    QList<AnchorExample> examples;
    while (query.next())
        examples << read_example(query);
    return examples;
}

} // namespace CodebookRepository
