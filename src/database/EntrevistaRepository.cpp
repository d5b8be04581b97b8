#include "database/EntrevistaRepository.h"

#include "database/SqlValues.h"

using namespace SqlValues;

qint64 EntrevistaRepository::insert(DbSession& session, Entrevista& entrevista) {
    entrevista.data_importacao = Timestamp::now();
    return insert_keeping_date(session, entrevista);
}

qint64 EntrevistaRepository::insert_keeping_date(DbSession& session, Entrevista& entrevista) {
    session.run(QStringLiteral("INSERT INTO entrevista (titulo, nome_arquivo_original, "
                               "caminho_relativo_arquivo, texto_extraido, data_importacao, "
                               "sujeito_id) VALUES (?, ?, ?, ?, ?, ?)"),
                {entrevista.titulo, entrevista.nome_arquivo_original,
                 entrevista.caminho_relativo_arquivo, entrevista.texto_extraido,
                 to_sql(entrevista.data_importacao), to_sql(entrevista.sujeito_id)});
    entrevista.id = session.last_insert_id();
    return entrevista.id;
}

std::optional<Entrevista> EntrevistaRepository::find(DbSession& session, qint64 id) {
    Statement query = session.run(
        QStringLiteral("SELECT id, titulo, nome_arquivo_original, caminho_relativo_arquivo, "
                       "texto_extraido, data_importacao, sujeito_id FROM entrevista WHERE id = ?"),
        {id});
    if (!query.next())
        return std::nullopt;
    Entrevista entrevista;
    entrevista.id = query.int64(0);
    entrevista.titulo = query.text(1);
    entrevista.nome_arquivo_original = query.text(2);
    entrevista.caminho_relativo_arquivo = query.text(3);
    entrevista.texto_extraido = query.text(4);
    entrevista.data_importacao = opt_time(query, 5);
    entrevista.sujeito_id = opt_int(query, 6);
    return entrevista;
}

void EntrevistaRepository::set_file_path(DbSession& session, qint64 id,
                                         const QString& caminho_relativo_arquivo) {
    session.run(QStringLiteral("UPDATE entrevista SET caminho_relativo_arquivo = ? WHERE id = ?"),
                {caminho_relativo_arquivo, id});
}

QList<std::pair<qint64, QString>> EntrevistaRepository::file_paths(DbSession& session) {
    Statement query =
        session.run(QStringLiteral("SELECT id, caminho_relativo_arquivo FROM entrevista"));
    QList<std::pair<qint64, QString>> paths;
    while (query.next())
        paths.append({query.int64(0), query.text(1)});
    return paths;
}

QList<EntrevistaRepository::ListEntry> EntrevistaRepository::list_by_title(DbSession& session) {
    Statement query =
        session.run(QStringLiteral("SELECT id, titulo FROM entrevista ORDER BY titulo, id"));
    QList<ListEntry> entries;
    while (query.next())
        entries.append({query.int64(0), query.text(1)});
    return entries;
}

void EntrevistaRepository::for_each_text(
    DbSession& session, const std::function<void(qint64, const QString&, const QString&)>& visit) {
    Statement query = session.run(
        QStringLiteral("SELECT id, titulo, texto_extraido FROM entrevista ORDER BY titulo, id"));
    while (query.next())
        visit(query.int64(0), query.text(1), query.text(2));
}

QList<EntrevistaRepository::Managed> EntrevistaRepository::list_managed(DbSession& session) {
    Statement query = session.run(QStringLiteral(
        "SELECT i.id, i.titulo, i.nome_arquivo_original, i.sujeito_id, s.codigo_pseudonimo, "
        "(SELECT count(*) FROM evocacao e WHERE e.entrevista_id = i.id), i.data_importacao "
        "FROM entrevista i LEFT JOIN sujeito s ON s.id = i.sujeito_id ORDER BY i.titulo, i.id"));
    QList<Managed> rows;
    while (query.next()) {
        Managed row;
        row.id = query.int64(0);
        row.titulo = query.text(1);
        row.nome_arquivo_original = query.text(2);
        row.sujeito_id = opt_int(query, 3);
        row.sujeito_codigo = query.is_null(4) ? QString() : query.text(4);
        row.evocacoes = query.int64(5);
        row.data_importacao = opt_time(query, 6);
        rows.append(row);
    }
    return rows;
}

std::optional<qint64> EntrevistaRepository::subject_of(DbSession& session, qint64 id) {
    Statement query =
        session.run(QStringLiteral("SELECT sujeito_id FROM entrevista WHERE id = ?"), {id});
    if (!query.next())
        return std::nullopt;
    return opt_int(query, 0);
}

void EntrevistaRepository::set_title(DbSession& session, qint64 id, const QString& titulo) {
    session.run(QStringLiteral("UPDATE entrevista SET titulo = ? WHERE id = ?"), {titulo, id});
}

void EntrevistaRepository::set_subject(DbSession& session, qint64 id,
                                       std::optional<qint64> sujeito_id) {
    session.run(QStringLiteral("UPDATE entrevista SET sujeito_id = ? WHERE id = ?"),
                {to_sql(sujeito_id), id});
}

void EntrevistaRepository::insert_exact(DbSession& session, const Entrevista& entrevista) {
    session.run(QStringLiteral("INSERT INTO entrevista (id, titulo, nome_arquivo_original, "
                               "caminho_relativo_arquivo, texto_extraido, data_importacao, "
                               "sujeito_id) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {entrevista.id, entrevista.titulo, entrevista.nome_arquivo_original,
                 entrevista.caminho_relativo_arquivo, entrevista.texto_extraido,
                 to_sql(entrevista.data_importacao), to_sql(entrevista.sujeito_id)});
}

void EntrevistaRepository::remove(DbSession& session, qint64 id) {
    // The evocations' coder rows go with them (ON DELETE CASCADE).
    session.run(QStringLiteral("DELETE FROM evocacao WHERE entrevista_id = ?"), {id});
    session.run(QStringLiteral("DELETE FROM entrevista WHERE id = ?"), {id});
}

std::optional<QString> EntrevistaRepository::title_with_text(DbSession& session,
                                                             const QString& texto) {
    Statement query = session.run(
        QStringLiteral(
            "SELECT titulo FROM entrevista WHERE texto_extraido = ? ORDER BY id LIMIT 1"),
        {texto});
    if (!query.next())
        return std::nullopt;
    return query.text(0);
}
