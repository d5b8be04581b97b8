#pragma once

#include "database/DbSession.h"
#include "models/Evocacao.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace EvocacaoRepository {

// One row of the evocation list of an interview: the evocation and its code names.
struct Listed {
    Evocacao evocacao;
    QString categoria_nome;
    QString espacialidade_nome;
};

struct NameCount {
    QString nome;
    qint64 count = 0;
};

// Sets data_criacao and data_edicao to now and inserts; returns the new key. Does not commit.
qint64 insert(DbSession& session, Evocacao& evocacao);

// Writes the coding fields (sujeito, categoria, espacialidade and the four optional texts)
// only when at least one differs from the stored row, setting data_edicao to now in the
// same statement. Excerpt and positions are never written. Returns whether it wrote.
bool update_coding(DbSession& session, const Evocacao& evocacao);

std::optional<Evocacao> find(DbSession& session, qint64 id);
// Writes the row exactly as given, key and timestamps included (undo and redo). Do not commit.
void insert_exact(DbSession& session, const Evocacao& evocacao);
void update_exact(DbSession& session, const Evocacao& evocacao);
// Inserts the row with its own timestamps under a new key, which it sets. Does not commit.
void insert_keeping_times(DbSession& session, Evocacao& evocacao);
// The same for many rows at once, each getting its new key. Does not commit.
void insert_many_keeping_times(DbSession& session, QList<Evocacao>& rows);
// Inserts rows as insert_keeping_times does, one statement prepared once for all of them.
// Within a transaction only (it begins none); does not commit.
class Inserter {
public:
    explicit Inserter(DbSession& session);
    void insert_keeping_times(Evocacao& evocacao);

private:
    DbSession& session_;
    std::optional<Statement> statement_;
};
// Evocations of one interview by start position, equal starts by key.
QList<Listed> of_interview(DbSession& session, qint64 entrevista_id);
// What the evocation list shows of one evocation: its key, start, the excerpt's first
// 45 code points and the two code names.
struct ListItem {
    qint64 id = 0;
    qint64 posicao_inicial = 0;
    QString trecho_inicio;
    QString categoria_nome;
    QString espacialidade_nome;
};
// The list items of one interview in list order (start position, equal starts by key).
QList<ListItem> list_items(DbSession& session, qint64 entrevista_id);
std::optional<ListItem> list_item(DbSession& session, qint64 id);

// Spans of the evocations coded with one category and spatiality, per interview.
struct Span {
    qint64 entrevista_id = 0;
    qint64 posicao_inicial = 0;
    qint64 posicao_final = 0;
};
QList<Span> spans_coded_as(DbSession& session, qint64 categoria_id, qint64 espacialidade_id);
// What a comparison of codings reads of every evocation, in id order, one at a time.
struct CodedSpan {
    qint64 id = 0;
    qint64 entrevista_id = 0;
    qint64 posicao_inicial = 0;
    qint64 posicao_final = 0;
    qint64 categoria_id = 0;
    qint64 espacialidade_id = 0;
};
void for_each_coded_span(DbSession& session, const std::function<void(const CodedSpan&)>& visit);

// Every evocation of the project, whole, in id order, one at a time.
void for_each(DbSession& session, const std::function<void(const Evocacao&)>& visit);
// The evocations of one interview by start position, equal starts by key (the order of the
// interview's index, so nothing is sorted), one at a time, with their coding fields only: no
// excerpt, no dates.
void for_each_coding_of_interview(DbSession& session, qint64 entrevista_id,
                                  const std::function<void(const Evocacao&)>& visit);
// Every evocation of the project, whole, by interview and within one by key, one at a time,
// with the name of its own coder (empty when it has none; with_coders false when the project
// keeps no coders' tables).
void for_each_by_interview(DbSession& session, bool with_coders,
                           const std::function<void(const Evocacao&, const QString& coder)>& visit);

// Every evocation of one interview, whole, in key order.
QList<Evocacao> all_of_interview(DbSession& session, qint64 entrevista_id);
// Deletes one row; its category and spatiality stay.
void remove(DbSession& session, qint64 id);
// Deletes every evocation of the project; categories and spatialities stay. Does not commit.
void remove_all(DbSession& session);

// Evocation count of one (category, spatiality) pair, with the key of its first evocation.
struct PairCount {
    qint64 categoria_id = 0;
    QString categoria_nome;
    qint64 espacialidade_id = 0;
    QString espacialidade_nome;
    qint64 count = 0;
    qint64 first_evocacao_id = 0;
};
// Every pair that evocations use, in the order of each pair's first evocation.
QList<PairCount> count_by_pair(DbSession& session);

// One evocation with the texts of the rows it refers to (empty when a row is missing).
struct ExportRow {
    Evocacao evocacao;
    QString entrevista_titulo;
    QString entrevista_arquivo;
    QString sujeito_codigo;
    QString categoria_nome;
    QString espacialidade_nome;
    bool has_entrevista = false;
    bool has_sujeito = false;
    bool has_categoria = false;
    bool has_espacialidade = false;
};
// Streams every evocation of the project in id order, one joined query, one row at a time.
void for_each_export_row(DbSession& session, const std::function<void(const ExportRow&)>& visit);

// Keys of evocations, both ends included.
struct IdRange {
    qint64 first, last;
};
// The smallest and largest evocation key; nullopt when there is none.
std::optional<IdRange> id_range(DbSession& session);

// Streams the evocations with keys in the range for the project exchange file, in no set
// order, with just what it writes: id, interview id, start, end, the excerpt's first 60
// characters, elements, relation subject, period, analytic notes, creation and edit times,
// category id, spatiality id.
void for_each_exchange_row(DbSession& session, IdRange range,
                           const std::function<void(const Statement&)>& visit);
// The same columns for the evocations of one interview, by start and key; and for those whose
// interview is missing, in no set order.
void for_each_exchange_row_of(DbSession& session, qint64 entrevista_id,
                              const std::function<void(const Statement&)>& visit);
void for_each_exchange_row_of_no_interview(DbSession& session,
                                           const std::function<void(const Statement&)>& visit);

// Streams what the coding suggestions are made of, every evocation in no set order: elements,
// relation subject, period (absent values NULL).
void for_each_suggestion_source(DbSession& session,
                                const std::function<void(const Statement&)>& visit);

// Streams the evocation table in id order, one joined query, with just the columns the
// table export writes, in its order: id, interview title, interview file, subject code,
// category, spatiality, excerpt, start, end, elements, relation subject, period, notes,
// created, edited (texts of missing rows and absent values are NULL).
void for_each_table_row(DbSession& session, const std::function<void(const Statement&)>& visit);

// The evocations of listed interviews that name a subject of their own, by subject, in key
// order.
QHash<qint64, QList<qint64>> own_subjects(DbSession& session);
// Evocation counts per category / spatiality name, largest first, equal counts by name.
QList<NameCount> count_by_category(DbSession& session);
QList<NameCount> count_by_spatiality(DbSession& session);

} // namespace EvocacaoRepository
