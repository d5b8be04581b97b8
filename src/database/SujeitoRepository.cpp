#include "database/SujeitoRepository.h"

#include "database/SqlValues.h"

#include <QStringList>

using namespace SqlValues;

namespace {

// Every column but id, in table order; insert and update bind them alike.
const QStringList& data_columns() {
    static const QStringList columns = {"codigo_pseudonimo",
                                        "nome_opcional",
                                        "idade",
                                        "genero",
                                        "sexualidade",
                                        "raca_cor",
                                        "estado_civil",
                                        "escolaridade",
                                        "renda",
                                        "filhos",
                                        "municipio",
                                        "bairro",
                                        "vila",
                                        "rua",
                                        "numero",
                                        "autor",
                                        "idade_autor",
                                        "bairro_autor",
                                        "reincidencia_autor",
                                        "reincidencia_vitima",
                                        "registro",
                                        "ano",
                                        "sexo_autor",
                                        "escolaridade_autor"};
    return columns;
}

QVariantList data_values(const Sujeito& s) {
    return {s.codigo_pseudonimo,
            to_sql(s.nome_opcional),
            to_sql(s.idade),
            to_sql(s.genero),
            to_sql(s.sexualidade),
            to_sql(s.raca_cor),
            to_sql(s.estado_civil),
            to_sql(s.escolaridade),
            to_sql(s.renda),
            to_sql(s.filhos),
            to_sql(s.municipio),
            to_sql(s.bairro),
            to_sql(s.vila),
            to_sql(s.rua),
            to_sql(s.numero),
            to_sql(s.autor),
            to_sql(s.idade_autor),
            to_sql(s.bairro_autor),
            to_sql(s.reincidencia_autor),
            to_sql(s.reincidencia_vitima),
            to_sql(s.registro),
            to_sql(s.ano),
            to_sql(s.sexo_autor),
            to_sql(s.escolaridade_autor)};
}

QString select_sql(const QString& tail) {
    return QStringLiteral("SELECT id, ") + data_columns().join(QStringLiteral(", ")) +
           QStringLiteral(" FROM sujeito ") + tail;
}

Sujeito read_row(const Statement& q) {
    Sujeito s;
    int i = 0;
    s.id = q.int64(i++);
    s.codigo_pseudonimo = q.text(i++);
    s.nome_opcional = opt_text(q, i++);
    s.idade = opt_int(q, i++);
    s.genero = opt_text(q, i++);
    s.sexualidade = opt_text(q, i++);
    s.raca_cor = opt_text(q, i++);
    s.estado_civil = opt_text(q, i++);
    s.escolaridade = opt_text(q, i++);
    s.renda = opt_text(q, i++);
    s.filhos = opt_int(q, i++);
    s.municipio = opt_text(q, i++);
    s.bairro = opt_text(q, i++);
    s.vila = opt_text(q, i++);
    s.rua = opt_text(q, i++);
    s.numero = opt_text(q, i++);
    s.autor = opt_text(q, i++);
    s.idade_autor = opt_int(q, i++);
    s.bairro_autor = opt_text(q, i++);
    s.reincidencia_autor = opt_text(q, i++);
    s.reincidencia_vitima = opt_text(q, i++);
    s.registro = opt_text(q, i++);
    s.ano = opt_int(q, i++);
    s.sexo_autor = opt_text(q, i++);
    s.escolaridade_autor = opt_text(q, i++);
    return s;
}

std::optional<Sujeito> first_row(Statement query) {
    if (!query.next())
        return std::nullopt;
    return read_row(query);
}

} // namespace

qint64 SujeitoRepository::insert(DbSession& session, Sujeito& sujeito) {
    QStringList marks;
    for (int i = 0; i < data_columns().size(); ++i)
        marks << QStringLiteral("?");
    session.run(QStringLiteral("INSERT INTO sujeito (") + data_columns().join(", ") +
                    QStringLiteral(") VALUES (") + marks.join(", ") + QStringLiteral(")"),
                data_values(sujeito));
    sujeito.id = session.last_insert_id();
    return sujeito.id;
}

void SujeitoRepository::insert_exact(DbSession& session, const Sujeito& sujeito) {
    QStringList marks;
    for (int i = 0; i <= data_columns().size(); ++i)
        marks << QStringLiteral("?");
    QVariantList values = data_values(sujeito);
    values << sujeito.id;
    session.run(QStringLiteral("INSERT INTO sujeito (") + data_columns().join(", ") +
                    QStringLiteral(", id) VALUES (") + marks.join(", ") + QStringLiteral(")"),
                values);
}

void SujeitoRepository::remove_if_unused(DbSession& session, qint64 id) {
    session.run(QStringLiteral("DELETE FROM sujeito WHERE id = ? AND NOT EXISTS (SELECT 1 FROM "
                               "evocacao WHERE sujeito_id = ?) AND NOT EXISTS (SELECT 1 FROM "
                               "entrevista WHERE sujeito_id = ?)"),
                {id, id, id});
}

void SujeitoRepository::update(DbSession& session, const Sujeito& sujeito) {
    QStringList assignments;
    for (const QString& column : data_columns())
        assignments << column + QStringLiteral(" = ?");
    QVariantList values = data_values(sujeito);
    values << sujeito.id;
    session.run(QStringLiteral("UPDATE sujeito SET ") + assignments.join(", ") +
                    QStringLiteral(" WHERE id = ?"),
                values);
}

std::optional<Sujeito> SujeitoRepository::find(DbSession& session, qint64 id) {
    return first_row(session.run(select_sql(QStringLiteral("WHERE id = ?")), {id}));
}

std::optional<Sujeito> SujeitoRepository::find_by_code(DbSession& session, const QString& codigo) {
    return first_row(
        session.run(select_sql(QStringLiteral("WHERE codigo_pseudonimo = ?")), {codigo}));
}

QList<Sujeito> SujeitoRepository::all_by_code(DbSession& session) {
    Statement query = session.run(select_sql(QStringLiteral("ORDER BY codigo_pseudonimo, id")));
    QList<Sujeito> rows;
    while (query.next())
        rows.append(read_row(query));
    return rows;
}

void SujeitoRepository::remove(DbSession& session, qint64 id) {
    session.run(QStringLiteral("DELETE FROM evocacao WHERE sujeito_id = ?"), {id});
    session.run(QStringLiteral("UPDATE entrevista SET sujeito_id = NULL WHERE sujeito_id = ?"),
                {id});
    session.run(QStringLiteral("DELETE FROM sujeito WHERE id = ?"), {id});
}
