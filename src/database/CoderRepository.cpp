#include "database/CoderRepository.h"

#include <QStringList>

namespace CoderRepository {

bool has_tables(DbSession& session) {
    Statement query = session.run(
        QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                       "('codificador_projeto', 'codificador_evocacao')"));
    return query.next() && query.int64(0) == 2;
}

void ensure_tables(DbSession& session) {
    session.run(QStringLiteral("CREATE TABLE IF NOT EXISTS codificador_projeto ("
                               "id INTEGER NOT NULL, "
                               "nome VARCHAR(255) NOT NULL, "
                               "PRIMARY KEY (id))"));
    session.run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS codificador_evocacao ("
                       "evocacao_id INTEGER NOT NULL, "
                       "nome VARCHAR(255) NOT NULL, "
                       "PRIMARY KEY (evocacao_id), "
                       "FOREIGN KEY(evocacao_id) REFERENCES evocacao (id) ON DELETE CASCADE)"));
}

std::optional<QString> project_coder(DbSession& session) {
    if (!has_tables(session))
        return std::nullopt;
    Statement query =
        session.run(QStringLiteral("SELECT nome FROM codificador_projeto WHERE id = 1"));
    if (!query.next())
        return std::nullopt;
    return query.text(0);
}

void set_project_coder(DbSession& session, const QString& nome) {
    ensure_tables(session);
    session.run(QStringLiteral("INSERT INTO codificador_projeto (id, nome) VALUES (1, ?) "
                               "ON CONFLICT (id) DO UPDATE SET nome = excluded.nome"),
                {nome});
}

QHash<qint64, QString> evocation_coders(DbSession& session) {
    QHash<qint64, QString> coders;
    if (!has_tables(session))
        return coders;
    Statement query =
        session.run(QStringLiteral("SELECT evocacao_id, nome FROM codificador_evocacao"));
    while (query.next())
        coders.insert(query.int64(0), query.text(1));
    return coders;
}

QHash<qint64, QString> evocation_coders_in(DbSession& session, qint64 entrevista_id) {
    QHash<qint64, QString> coders;
    if (!has_tables(session))
        return coders;
    Statement query = session.run(
        QStringLiteral("SELECT c.evocacao_id, c.nome FROM codificador_evocacao c JOIN evocacao e "
                       "ON e.id = c.evocacao_id WHERE e.entrevista_id = ?"),
        {entrevista_id});
    while (query.next())
        coders.insert(query.int64(0), query.text(1));
    return coders;
}

std::optional<QString> own_coder_of(DbSession& session, qint64 evocacao_id) {
    if (!has_tables(session))
        return std::nullopt;
    Statement query =
        session.run(QStringLiteral("SELECT nome FROM codificador_evocacao WHERE evocacao_id = ?"),
                    {evocacao_id});
    if (!query.next())
        return std::nullopt;
    return query.text(0);
}

std::optional<QString> coder_of(DbSession& session, qint64 evocacao_id) {
    if (const auto own = own_coder_of(session, evocacao_id))
        return own;
    return project_coder(session);
}

void set_evocation_coder(DbSession& session, qint64 evocacao_id, const QString& nome) {
    session.run(QStringLiteral("INSERT INTO codificador_evocacao (evocacao_id, nome) VALUES (?, ?) "
                               "ON CONFLICT (evocacao_id) DO UPDATE SET nome = excluded.nome"),
                {evocacao_id, nome});
}

void set_evocation_coders(DbSession& session, const QList<std::pair<qint64, QString>>& coders) {
    // A few statement sizes only, so that their prepared statements are kept and reused.
    constexpr qsizetype sizes[] = {256, 32, 4, 1};
    qsizetype first = 0;
    for (const qsizetype size : sizes) {
        if (coders.size() - first < size)
            continue;
        const QString sql =
            QStringLiteral("INSERT INTO codificador_evocacao (evocacao_id, nome) VALUES ") +
            QStringList(size, QStringLiteral("(?, ?)")).join(QLatin1String(", ")) +
            QStringLiteral(" ON CONFLICT (evocacao_id) DO UPDATE SET nome = excluded.nome");
        for (; coders.size() - first >= size; first += size) {
            QVariantList values;
            values.reserve(2 * size);
            for (qsizetype i = first; i < first + size; ++i)
                values << coders[i].first << coders[i].second;
            session.run(sql, values);
        }
    }
}

void name_unnamed_evocations(DbSession& session, const QString& nome) {
    session.run(
        QStringLiteral("INSERT INTO codificador_evocacao (evocacao_id, nome) SELECT id, ? FROM "
                       "evocacao WHERE id NOT IN (SELECT evocacao_id FROM codificador_evocacao)"),
        {nome});
}

} // namespace CoderRepository
