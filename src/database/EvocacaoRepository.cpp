#include "database/EvocacaoRepository.h"

#include "common/AppError.h"
#include "database/NameRepository.h"
#include "database/SqlValues.h"

#include "common/AppError.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <sqlite3.h>

using namespace SqlValues;

namespace {

const QString select_columns = QStringLiteral(
    "e.id, e.entrevista_id, e.sujeito_id, e.categoria_id, e.espacialidade_id, e.trecho_literal, "
    "e.posicao_inicial, e.posicao_final, e.elementos, e.sujeito_relacao, e.periodo, "
    "e.observacoes_analiticas, e.data_criacao, e.data_edicao");

Evocacao read_row(const Statement& q) {
    Evocacao e;
    e.id = q.int64(0);
    e.entrevista_id = q.int64(1);
    e.sujeito_id = opt_int(q, 2);
    e.categoria_id = q.int64(3);
    e.espacialidade_id = q.int64(4);
    e.trecho_literal = q.text(5);
    e.posicao_inicial = q.int64(6);
    e.posicao_final = q.int64(7);
    e.elementos = opt_text(q, 8);
    e.sujeito_relacao = opt_text(q, 9);
    e.periodo = opt_text(q, 10);
    e.observacoes_analiticas = opt_text(q, 11);
    e.data_criacao = opt_time(q, 12);
    e.data_edicao = opt_time(q, 13);
    return e;
}

QList<EvocacaoRepository::NameCount> count_by(DbSession& session, const QString& sql) {
    Statement query = session.run(sql);
    QList<EvocacaoRepository::NameCount> counts;
    while (query.next())
        counts.append({query.text(0), query.int64(1)});
    return counts;
}

} // namespace

qint64 EvocacaoRepository::insert(DbSession& session, Evocacao& e) {
    e.data_criacao = Timestamp::now();
    e.data_edicao = e.data_criacao;
    session.run(QStringLiteral(
                    "INSERT INTO evocacao (entrevista_id, sujeito_id, categoria_id, "
                    "espacialidade_id, trecho_literal, posicao_inicial, posicao_final, elementos, "
                    "sujeito_relacao, periodo, observacoes_analiticas, data_criacao, data_edicao) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {e.entrevista_id, to_sql(e.sujeito_id), e.categoria_id, e.espacialidade_id,
                 e.trecho_literal, e.posicao_inicial, e.posicao_final, to_sql(e.elementos),
                 to_sql(e.sujeito_relacao), to_sql(e.periodo), to_sql(e.observacoes_analiticas),
                 to_sql(e.data_criacao), to_sql(e.data_edicao)});
    e.id = session.last_insert_id();
    return e.id;
}

bool EvocacaoRepository::update_coding(DbSession& session, const Evocacao& e) {
    const QVariantList coding = {to_sql(e.sujeito_id),
                                 e.categoria_id,
                                 e.espacialidade_id,
                                 to_sql(e.elementos),
                                 to_sql(e.sujeito_relacao),
                                 to_sql(e.periodo),
                                 to_sql(e.observacoes_analiticas)};
    QVariantList values = coding;
    values << to_sql(std::optional<Timestamp>(Timestamp::now())) << e.id;
    values += coding;
    // "IS" compares nulls as equal, so an unchanged row matches the NOT (...) and is skipped.
    Statement query = session.run(
        QStringLiteral("UPDATE evocacao SET sujeito_id = ?, categoria_id = ?, "
                       "espacialidade_id = ?, elementos = ?, sujeito_relacao = ?, periodo = ?, "
                       "observacoes_analiticas = ?, data_edicao = ? WHERE id = ? AND NOT ("
                       "sujeito_id IS ? AND categoria_id IS ? AND espacialidade_id IS ? AND "
                       "elementos IS ? AND sujeito_relacao IS ? AND periodo IS ? AND "
                       "observacoes_analiticas IS ?)"),
        values);
    return query.rows_affected() > 0;
}

namespace {

// Every column, the key last, in the order of all_values.
const QString insert_all_sql = QStringLiteral(
    "INSERT INTO evocacao (entrevista_id, sujeito_id, categoria_id, espacialidade_id, "
    "trecho_literal, posicao_inicial, posicao_final, elementos, sujeito_relacao, periodo, "
    "observacoes_analiticas, data_criacao, data_edicao, id) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

QVariantList all_values(const Evocacao& e) {
    return {e.entrevista_id,
            to_sql(e.sujeito_id),
            e.categoria_id,
            e.espacialidade_id,
            e.trecho_literal,
            e.posicao_inicial,
            e.posicao_final,
            to_sql(e.elementos),
            to_sql(e.sujeito_relacao),
            to_sql(e.periodo),
            to_sql(e.observacoes_analiticas),
            to_sql(e.data_criacao),
            to_sql(e.data_edicao),
            e.id};
}

} // namespace

void EvocacaoRepository::insert_exact(DbSession& session, const Evocacao& e) {
    session.run(insert_all_sql, all_values(e));
}

void EvocacaoRepository::insert_keeping_times(DbSession& session, Evocacao& e) {
    QVariantList values = all_values(e);
    values.last() = QVariant(); // a new key
    session.run(insert_all_sql, values);
    e.id = session.last_insert_id();
}

EvocacaoRepository::Inserter::Inserter(DbSession& session) : session_(session) {}

void EvocacaoRepository::Inserter::insert_keeping_times(Evocacao& e) {
    if (!session_.in_transaction())
        throw AppError(QStringLiteral("Nenhuma transação aberta para gravar as evocações."));
    QVariantList values = all_values(e);
    values.last() = QVariant(); // a new key
    if (statement_)
        statement_->execute_with(values);
    else
        statement_.emplace(session_.native_handle(), insert_all_sql, values).execute();
    e.id = session_.last_insert_id();
}

void EvocacaoRepository::insert_many_keeping_times(DbSession& session, QList<Evocacao>& rows) {
    // A project brought in whole has a million rows: one statement, prepared once and bound
    // through SQLite's own calls, run for each row.
    if (rows.isEmpty())
        return;
    if (!session.in_transaction())
        session.begin(DbSession::Begin::Writing);
    sqlite3* db = session.native_handle();
    const QByteArray sql =
        QString(insert_all_sql).replace(QLatin1String(", ?)"), QLatin1String(", NULL)")).toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        throw AppError(Statement::error_text(db));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared,
                                                                          sqlite3_finalize);
    QByteArray texts[7]; // the row's texts, read in place by SQLite until it is written
    int index = 0, rc = SQLITE_OK;
    const auto keep = [&](int text, const QString& value) {
        texts[text] = value.toUtf8();
        rc = rc != SQLITE_OK
                 ? rc
                 : sqlite3_bind_text64(prepared, ++index, texts[text].constData(),
                                       quint64(texts[text].size()), SQLITE_STATIC, SQLITE_UTF8);
    };
    const auto keep_optional = [&](int text, const std::optional<QString>& value) {
        if (value)
            return keep(text, *value);
        rc = rc != SQLITE_OK ? rc : sqlite3_bind_null(prepared, ++index);
    };
    const auto number = [&](qint64 value) {
        rc = rc != SQLITE_OK ? rc : sqlite3_bind_int64(prepared, ++index, value);
    };
    for (Evocacao& e : rows) {
        index = 0;
        number(e.entrevista_id);
        if (e.sujeito_id)
            number(*e.sujeito_id);
        else
            rc = rc != SQLITE_OK ? rc : sqlite3_bind_null(prepared, ++index);
        number(e.categoria_id);
        number(e.espacialidade_id);
        keep(0, e.trecho_literal);
        number(e.posicao_inicial);
        number(e.posicao_final);
        keep_optional(1, e.elementos);
        keep_optional(2, e.sujeito_relacao);
        keep_optional(3, e.periodo);
        keep_optional(4, e.observacoes_analiticas);
        keep_optional(5, e.data_criacao ? std::optional(e.data_criacao->to_text()) : std::nullopt);
        keep_optional(6, e.data_edicao ? std::optional(e.data_edicao->to_text()) : std::nullopt);
        if (rc != SQLITE_OK || sqlite3_step(prepared) != SQLITE_DONE) {
            const AppError error(Statement::error_text(db));
            sqlite3_reset(prepared);
            throw error;
        }
        sqlite3_reset(prepared);
        e.id = sqlite3_last_insert_rowid(db);
    }
}

void EvocacaoRepository::update_exact(DbSession& session, const Evocacao& e) {
    session.run(QStringLiteral(
                    "UPDATE evocacao SET entrevista_id = ?, sujeito_id = ?, categoria_id = ?, "
                    "espacialidade_id = ?, trecho_literal = ?, posicao_inicial = ?, "
                    "posicao_final = ?, elementos = ?, sujeito_relacao = ?, periodo = ?, "
                    "observacoes_analiticas = ?, data_criacao = ?, data_edicao = ? WHERE id = ?"),
                all_values(e));
}

void EvocacaoRepository::for_each_coded_span(DbSession& session,
                                             const std::function<void(const CodedSpan&)>& visit) {
    Statement query = session.run(
        QStringLiteral("SELECT id, entrevista_id, posicao_inicial, posicao_final, categoria_id, "
                       "espacialidade_id FROM evocacao ORDER BY id"));
    CodedSpan row;
    while (query.next()) {
        row.id = query.int64(0);
        row.entrevista_id = query.int64(1);
        row.posicao_inicial = query.int64(2);
        row.posicao_final = query.int64(3);
        row.categoria_id = query.int64(4);
        row.espacialidade_id = query.int64(5);
        visit(row);
    }
}

void EvocacaoRepository::for_each(DbSession& session,
                                  const std::function<void(const Evocacao&)>& visit) {
    Statement query = session.run(QStringLiteral("SELECT ") + select_columns +
                                  QStringLiteral(" FROM evocacao e ORDER BY e.id"));
    while (query.next())
        visit(read_row(query));
}

void EvocacaoRepository::for_each_coding_of_interview(
    DbSession& session, qint64 entrevista_id, const std::function<void(const Evocacao&)>& visit) {
    Statement query = session.run(
        QStringLiteral("SELECT id, sujeito_id, categoria_id, espacialidade_id, posicao_inicial, "
                       "posicao_final, elementos, sujeito_relacao, periodo, "
                       "observacoes_analiticas FROM evocacao WHERE entrevista_id = ? "
                       "ORDER BY posicao_inicial, id"),
        {entrevista_id});
    Evocacao e;
    e.entrevista_id = entrevista_id;
    while (query.next()) {
        e.id = query.int64(0);
        e.sujeito_id = opt_int(query, 1);
        e.categoria_id = query.int64(2);
        e.espacialidade_id = query.int64(3);
        e.posicao_inicial = query.int64(4);
        e.posicao_final = query.int64(5);
        e.elementos = opt_text(query, 6);
        e.sujeito_relacao = opt_text(query, 7);
        e.periodo = opt_text(query, 8);
        e.observacoes_analiticas = opt_text(query, 9);
        visit(e);
    }
}

void EvocacaoRepository::for_each_by_interview(
    DbSession& session, bool with_coders,
    const std::function<void(const Evocacao&, const QString& coder)>& visit) {
    // The index by interview gives the order of the interviews; only each one's own rows are
    // sorted by key.
    Statement query = session.run(
        QStringLiteral("SELECT ") + select_columns +
        (with_coders ? QStringLiteral(", c.nome FROM evocacao e LEFT JOIN codificador_evocacao c "
                                      "ON c.evocacao_id = e.id")
                     : QStringLiteral(", NULL FROM evocacao e")) +
        QStringLiteral(" ORDER BY e.entrevista_id, e.id"));
    while (query.next())
        visit(read_row(query), query.text(14));
}

std::optional<Evocacao> EvocacaoRepository::find(DbSession& session, qint64 id) {
    Statement query = session.run(QStringLiteral("SELECT ") + select_columns +
                                      QStringLiteral(" FROM evocacao e WHERE e.id = ?"),
                                  {id});
    if (!query.next())
        return std::nullopt;
    return read_row(query);
}

QList<EvocacaoRepository::Listed> EvocacaoRepository::of_interview(DbSession& session,
                                                                   qint64 entrevista_id) {
    Statement query = session.run(
        QStringLiteral("SELECT ") + select_columns +
            QStringLiteral(", c.nome, s.nome FROM evocacao e "
                           "JOIN categoria_discursiva c ON c.id = e.categoria_id "
                           "JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id "
                           "WHERE e.entrevista_id = ? ORDER BY e.posicao_inicial, e.id"),
        {entrevista_id});
    QList<Listed> rows;
    while (query.next())
        rows.append({read_row(query), query.text(14), query.text(15)});
    return rows;
}

QList<Evocacao> EvocacaoRepository::all_of_interview(DbSession& session, qint64 entrevista_id) {
    Statement query = session.run(QStringLiteral("SELECT ") + select_columns +
                                      QStringLiteral(" FROM evocacao e WHERE e.entrevista_id = ? "
                                                     "ORDER BY e.id"),
                                  {entrevista_id});
    QList<Evocacao> rows;
    while (query.next())
        rows.append(read_row(query));
    return rows;
}

namespace {

const QString list_item_sql = QStringLiteral(
    "SELECT e.id, e.posicao_inicial, substr(e.trecho_literal, 1, 45), c.nome, s.nome "
    "FROM evocacao e "
    "JOIN categoria_discursiva c ON c.id = e.categoria_id "
    "JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id ");

EvocacaoRepository::ListItem read_list_item(const Statement& q) {
    return {q.int64(0), q.int64(1), q.text(2), q.text(3), q.text(4)};
}

} // namespace

QList<EvocacaoRepository::ListItem> EvocacaoRepository::list_items(DbSession& session,
                                                                   qint64 entrevista_id) {
    // The code names come from their small tables once, not joined into every row.
    const QHash<qint64, QString> categorias = CategoriaRepository::names_by_id(session);
    const QHash<qint64, QString> espacialidades = EspacialidadeRepository::names_by_id(session);
    Statement query = session.run(
        QStringLiteral("SELECT id, posicao_inicial, substr(trecho_literal, 1, 45), categoria_id, "
                       "espacialidade_id FROM evocacao WHERE entrevista_id = ?"),
        {entrevista_id});
    QList<ListItem> items;
    while (query.next()) {
        // An evocation whose code row is missing is not listed, as with a join.
        const auto categoria = categorias.constFind(query.int64(3));
        const auto espacialidade = espacialidades.constFind(query.int64(4));
        if (categoria == categorias.constEnd() || espacialidade == espacialidades.constEnd())
            continue;
        items.append({query.int64(0), query.int64(1), query.text(2), *categoria, *espacialidade});
    }
    // Sorted here: SQLite's sorter would carry every row's text through its merge.
    std::sort(items.begin(), items.end(), [](const ListItem& a, const ListItem& b) {
        return a.posicao_inicial != b.posicao_inicial ? a.posicao_inicial < b.posicao_inicial
                                                      : a.id < b.id;
    });
    return items;
}

std::optional<EvocacaoRepository::ListItem> EvocacaoRepository::list_item(DbSession& session,
                                                                          qint64 id) {
    Statement query = session.run(list_item_sql + QStringLiteral("WHERE e.id = ?"), {id});
    if (!query.next())
        return std::nullopt;
    return read_list_item(query);
}

void EvocacaoRepository::remove(DbSession& session, qint64 id) {
    session.run(QStringLiteral("DELETE FROM evocacao WHERE id = ?"), {id});
}

void EvocacaoRepository::remove_all(DbSession& session) {
    session.run(QStringLiteral("DELETE FROM evocacao"));
}

QList<EvocacaoRepository::NameCount> EvocacaoRepository::count_by_category(DbSession& session) {
    return count_by(session, QStringLiteral("SELECT c.nome, COUNT(*) AS n FROM evocacao e "
                                            "JOIN categoria_discursiva c ON c.id = e.categoria_id "
                                            "GROUP BY c.id ORDER BY n DESC, c.nome"));
}

QList<EvocacaoRepository::NameCount> EvocacaoRepository::count_by_spatiality(DbSession& session) {
    return count_by(session,
                    QStringLiteral("SELECT s.nome, COUNT(*) AS n FROM evocacao e "
                                   "JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id "
                                   "GROUP BY s.id ORDER BY n DESC, s.nome"));
}

QList<EvocacaoRepository::PairCount> EvocacaoRepository::count_by_pair(DbSession& session) {
    // Grouped on the two keys alone (no join in the hot loop); the names come from the small
    // tables, and a pair whose code row is missing is left out, as a join would.
    const QHash<qint64, QString> categorias = CategoriaRepository::names_by_id(session);
    const QHash<qint64, QString> espacialidades = EspacialidadeRepository::names_by_id(session);
    Statement query = session.run(QStringLiteral(
        "SELECT categoria_id, espacialidade_id, COUNT(*), MIN(id) AS first FROM evocacao "
        "GROUP BY categoria_id, espacialidade_id ORDER BY first"));
    QList<PairCount> pairs;
    while (query.next()) {
        const auto categoria = categorias.constFind(query.int64(0));
        const auto espacialidade = espacialidades.constFind(query.int64(1));
        if (categoria == categorias.constEnd() || espacialidade == espacialidades.constEnd())
            continue;
        pairs.append({query.int64(0), *categoria, query.int64(1), *espacialidade, query.int64(2),
                      query.int64(3)});
    }
    return pairs;
}

void EvocacaoRepository::for_each_export_row(DbSession& session,
                                             const std::function<void(const ExportRow&)>& visit) {
    Statement query = session.run(
        QStringLiteral("SELECT ") + select_columns +
        QStringLiteral(", i.id IS NOT NULL, i.titulo, i.nome_arquivo_original, "
                       "u.id IS NOT NULL, u.codigo_pseudonimo, c.id IS NOT NULL, c.nome, "
                       "s.id IS NOT NULL, s.nome FROM evocacao e "
                       "LEFT JOIN entrevista i ON i.id = e.entrevista_id "
                       "LEFT JOIN sujeito u ON u.id = e.sujeito_id "
                       "LEFT JOIN categoria_discursiva c ON c.id = e.categoria_id "
                       "LEFT JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id "
                       "ORDER BY e.id"));
    ExportRow row;
    while (query.next()) {
        row.evocacao = read_row(query);
        row.has_entrevista = (query.int64(14) != 0);
        row.entrevista_titulo = query.text(15);
        row.entrevista_arquivo = query.text(16);
        row.has_sujeito = (query.int64(17) != 0);
        row.sujeito_codigo = query.text(18);
        row.has_categoria = (query.int64(19) != 0);
        row.categoria_nome = query.text(20);
        row.has_espacialidade = (query.int64(21) != 0);
        row.espacialidade_nome = query.text(22);
        visit(row);
    }
}

std::optional<EvocacaoRepository::IdRange> EvocacaoRepository::id_range(DbSession& session) {
    Statement query = session.run(QStringLiteral("SELECT min(id), max(id) FROM evocacao"));
    if (!query.next() || query.is_null(0))
        return std::nullopt;
    return IdRange{query.int64(0), query.int64(1)};
}

namespace {

const QString exchange_columns = QStringLiteral(
    "SELECT id, entrevista_id, posicao_inicial, posicao_final, substr(trecho_literal, 1, 60), "
    "elementos, sujeito_relacao, periodo, observacoes_analiticas, data_criacao, data_edicao, "
    "categoria_id, espacialidade_id FROM evocacao ");

void visit_all(Statement& query, const std::function<void(const Statement&)>& visit) {
    while (query.next())
        visit(query);
}

} // namespace

void EvocacaoRepository::for_each_exchange_row(DbSession& session, IdRange range,
                                               const std::function<void(const Statement&)>& visit) {
    Statement query = session.run(exchange_columns + QStringLiteral("WHERE id BETWEEN ? AND ?"),
                                  {range.first, range.last});
    visit_all(query, visit);
}

void EvocacaoRepository::for_each_exchange_row_of(
    DbSession& session, qint64 entrevista_id, const std::function<void(const Statement&)>& visit) {
    Statement query = session.run(
        exchange_columns + QStringLiteral("WHERE entrevista_id = ? ORDER BY posicao_inicial, id"),
        {entrevista_id});
    visit_all(query, visit);
}

void EvocacaoRepository::for_each_exchange_row_of_no_interview(
    DbSession& session, const std::function<void(const Statement&)>& visit) {
    // The missing interviews' keys first, from the index by interview alone: a pass over the
    // whole table for the rare evocation left without its interview would cost as much as the
    // rest of the reading.
    Statement query = session.run(
        exchange_columns +
        QStringLiteral("WHERE entrevista_id IN (SELECT DISTINCT entrevista_id FROM evocacao "
                       "WHERE entrevista_id NOT IN (SELECT id FROM entrevista))"));
    visit_all(query, visit);
}

void EvocacaoRepository::for_each_suggestion_source(
    DbSession& session, const std::function<void(const Statement&)>& visit) {
    Statement query =
        session.run(QStringLiteral("SELECT elementos, sujeito_relacao, periodo FROM evocacao"));
    visit_all(query, visit);
}

void EvocacaoRepository::for_each_table_row(DbSession& session,
                                            const std::function<void(const Statement&)>& visit) {
    Statement query = session.run(QStringLiteral(
        "SELECT e.id, i.titulo, i.nome_arquivo_original, u.codigo_pseudonimo, c.nome, s.nome, "
        "e.trecho_literal, e.posicao_inicial, e.posicao_final, e.elementos, e.sujeito_relacao, "
        "e.periodo, e.observacoes_analiticas, e.data_criacao, e.data_edicao FROM evocacao e "
        "LEFT JOIN entrevista i ON i.id = e.entrevista_id "
        "LEFT JOIN sujeito u ON u.id = e.sujeito_id "
        "LEFT JOIN categoria_discursiva c ON c.id = e.categoria_id "
        "LEFT JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id "
        "ORDER BY e.id"));
    while (query.next())
        visit(query);
}

QList<EvocacaoRepository::Span> EvocacaoRepository::spans_coded_as(DbSession& session,
                                                                   qint64 categoria_id,
                                                                   qint64 espacialidade_id) {
    Statement query = session.run(
        QStringLiteral("SELECT entrevista_id, posicao_inicial, posicao_final FROM evocacao "
                       "WHERE categoria_id = ? AND espacialidade_id = ?"),
        {categoria_id, espacialidade_id});
    QList<Span> spans;
    while (query.next())
        spans.append({query.int64(0), query.int64(1), query.int64(2)});
    return spans;
}

QHash<qint64, QList<qint64>> EvocacaoRepository::own_subjects(DbSession& session) {
    Statement q = session.run(QStringLiteral(
        "SELECT sujeito_id, id FROM evocacao WHERE sujeito_id IS NOT NULL AND entrevista_id IN "
        "(SELECT id FROM entrevista) ORDER BY id"));
    QHash<qint64, QList<qint64>> evocations;
    while (q.next())
        evocations[q.int64(0)].append(q.int64(1));
    return evocations;
}
