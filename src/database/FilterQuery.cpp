#include "database/FilterQuery.h"

#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/NameRepository.h"

#include <QCoreApplication>
#include <QHash>

namespace FilterQuery {

QString joined_from() {
    return QStringLiteral("evocacao e JOIN entrevista i ON i.id = e.entrevista_id "
                          "LEFT JOIN sujeito s ON s.id = COALESCE(e.sujeito_id, i.sujeito_id) "
                          "JOIN categoria_discursiva c ON c.id = e.categoria_id "
                          "JOIN espacialidade_discursiva esp ON esp.id = e.espacialidade_id");
}

QString column_of(const QString& field) {
    if (!EvocationFilter::fields().contains(field))
        throw AppError(
            QCoreApplication::translate("FilterQuery", "Campo desconhecido: '%1'.").arg(field));
    if (field == QLatin1String("categoria"))
        return QStringLiteral("c.nome");
    if (field == QLatin1String("espacialidade"))
        return QStringLiteral("esp.nome");
    if (field == QLatin1String("entrevista"))
        return QStringLiteral("i.titulo");
    if (field == QLatin1String("codificador")) // the evocation's own, else the project's
        return QStringLiteral(
            "COALESCE((SELECT ce.nome FROM codificador_evocacao ce WHERE ce.evocacao_id = e.id), "
            "(SELECT cp.nome FROM codificador_projeto cp WHERE cp.id = 1))");
    if (field == QLatin1String("periodo") || field == QLatin1String("elementos"))
        return QStringLiteral("e.") + field;
    return QStringLiteral("s.") + field; // a column of the subject register
}

Where where(const EvocationFilter& filter) {
    Where out;
    QStringList clauses;
    for (const FilterCondition& condition : filter.conditions) {
        const QString column = column_of(condition.field);
        QStringList alternatives;
        if (!condition.values.isEmpty()) {
            for (const QString& value : condition.values) {
                if (condition.field == QLatin1String("elementos")) {
                    // One of the comma-separated elements, exactly.
                    alternatives << QStringLiteral(
                        "instr(',' || replace(replace(e.elementos, ', ', ','), ' ,', ',') || ',', "
                        "',' || ? || ',') > 0");
                } else {
                    alternatives << column + QStringLiteral(" = ?");
                }
                out.values << value;
            }
            clauses << QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) +
                           QLatin1Char(')');
        } else {
            QStringList range;
            if (condition.min) {
                range << column + QStringLiteral(" >= ?");
                out.values << *condition.min;
            }
            if (condition.max) {
                range << column + QStringLiteral(" <= ?");
                out.values << *condition.max;
            }
            clauses << QLatin1Char('(') + range.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        }
    }
    out.sql = clauses.isEmpty() ? QStringLiteral("1") : clauses.join(QStringLiteral(" AND "));
    return out;
}

Where where(DbSession& session, const EvocationFilter& filter) {
    for (const FilterCondition& condition : filter.conditions)
        if (condition.field == QLatin1String("codificador") &&
            !CoderRepository::has_tables(session))
            throw AppError(QCoreApplication::translate(
                "FilterQuery", "Este projeto não registra codificadores: o recorte por "
                               "codificador não se aplica."));
    return where(filter);
}

QStringList available_fields(DbSession& session) {
    QStringList fields = EvocationFilter::fields();
    if (!CoderRepository::has_tables(session))
        fields.removeAll(QStringLiteral("codificador"));
    return fields;
}

qint64 count(DbSession& session, const EvocationFilter& filter) {
    const Where w = where(session, filter);
    Statement query = session.run(QStringLiteral("SELECT count(*) FROM ") + joined_from() +
                                      QStringLiteral(" WHERE ") + w.sql,
                                  w.values);
    return query.next() ? query.int64(0) : 0;
}

QList<PairCount> count_by(DbSession& session, const EvocationFilter& filter, const QString& first,
                          const QString& second) {
    const Where w = where(session, filter);
    const QString a = column_of(first), b = column_of(second);
    const bool by_code =
        first == QLatin1String("categoria") || first == QLatin1String("espacialidade");
    QList<PairCount> out;
    if (by_code && b.startsWith(QLatin1String("s."))) {
        // Grouped on keys alone; the names and the subjects' values come from the small tables.
        // Without conditions, the subject and code tables need not be joined at all.
        const QString from =
            filter.is_empty()
                ? QStringLiteral("evocacao e JOIN entrevista i ON i.id = e.entrevista_id")
                : joined_from();
        const QString code = first == QLatin1String("categoria")
                                 ? QStringLiteral("e.categoria_id")
                                 : QStringLiteral("e.espacialidade_id");
        const QHash<qint64, QString> names = first == QLatin1String("categoria")
                                                 ? CategoriaRepository::names_by_id(session)
                                                 : EspacialidadeRepository::names_by_id(session);
        QHash<qint64, QVariant> values;
        Statement subjects =
            session.run(QStringLiteral("SELECT id, %1 FROM sujeito").arg(b.mid(2)));
        while (subjects.next())
            values.insert(subjects.int64(0), subjects.is_null(1) ? QVariant() : subjects.value(1));
        Statement query = session.run(
            QStringLiteral("SELECT %1, COALESCE(e.sujeito_id, i.sujeito_id), count(*) FROM ")
                    .arg(code) +
                from + QStringLiteral(" WHERE ") + w.sql + QStringLiteral(" GROUP BY 1, 2"),
            w.values);
        while (query.next()) {
            const auto name = names.constFind(query.int64(0));
            if (name == names.constEnd())
                continue; // a code row gone missing, as a join would leave it out
            out.append({*name, query.is_null(1) ? QVariant() : values.value(query.int64(1)),
                        query.int64(2)});
        }
        return out;
    }
    Statement query =
        session.run(QStringLiteral("SELECT %1, %2, count(*) FROM ").arg(a, b) + joined_from() +
                        QStringLiteral(" WHERE ") + w.sql + QStringLiteral(" GROUP BY 1, 2"),
                    w.values);
    while (query.next())
        out.append({query.text(0), query.is_null(1) ? QVariant() : query.value(1), query.int64(2)});
    return out;
}

QList<Excerpt> excerpts(DbSession& session, const EvocationFilter& filter) {
    const Where w = where(session, filter);
    Statement query = session.run(
        QStringLiteral("SELECT e.id, c.nome, esp.nome, i.titulo, s.codigo_pseudonimo, "
                       "e.posicao_inicial, e.posicao_final, e.trecho_literal, e.elementos, "
                       "e.sujeito_relacao, e.periodo, e.observacoes_analiticas FROM ") +
            joined_from() + QStringLiteral(" WHERE ") + w.sql +
            QStringLiteral(" ORDER BY i.titulo, e.entrevista_id, e.posicao_inicial, e.id"),
        w.values);
    QList<Excerpt> out;
    while (query.next())
        out.append({query.int64(0), query.text(1), query.text(2), query.text(3), query.text(4),
                    query.int64(5), query.int64(6), query.text(7), query.text(8), query.text(9),
                    query.text(10), query.text(11)});
    return out;
}

QSet<qint64> matching_ids(DbSession& session, const EvocationFilter& filter) {
    const Where w = where(session, filter);
    Statement query = session.run(QStringLiteral("SELECT e.id FROM ") + joined_from() +
                                      QStringLiteral(" WHERE ") + w.sql,
                                  w.values);
    QSet<qint64> ids;
    while (query.next())
        ids.insert(query.int64(0));
    return ids;
}

QList<EvocacaoRepository::PairCount> code_pairs(DbSession& session, const EvocationFilter& filter) {
    const Where w = where(session, filter);
    Statement query = session.run(
        QStringLiteral("SELECT e.categoria_id, c.nome, e.espacialidade_id, esp.nome, COUNT(*), "
                       "MIN(e.id) AS first FROM ") +
            joined_from() + QStringLiteral(" WHERE ") + w.sql +
            QStringLiteral(" GROUP BY e.categoria_id, e.espacialidade_id ORDER BY first"),
        w.values);
    QList<EvocacaoRepository::PairCount> pairs;
    while (query.next())
        pairs.append({query.int64(0), query.text(1), query.int64(2), query.text(3), query.int64(4),
                      query.int64(5)});
    return pairs;
}

QStringList distinct_values(DbSession& session, const QString& field) {
    if (!available_fields(session).contains(field))
        return {};
    const QString column = column_of(field);
    Statement query =
        session.run(QStringLiteral("SELECT DISTINCT %1 FROM ").arg(column) + joined_from() +
                    QStringLiteral(" WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY 1").arg(column));
    QStringList values;
    while (query.next()) {
        if (field == QLatin1String("elementos")) {
            for (const QString& element : query.text(0).split(QLatin1Char(',')))
                if (!element.trimmed().isEmpty() && !values.contains(element.trimmed()))
                    values << element.trimmed();
        } else {
            values << query.text(0);
        }
    }
    if (field == QLatin1String("elementos"))
        values.sort();
    return values;
}

qint64 count_all(DbSession& session) {
    Statement query = session.run(QStringLiteral("SELECT count(*) FROM evocacao"));
    return query.next() ? query.int64(0) : 0;
}

} // namespace FilterQuery
