#include "coding/CodingService.h"

#include "coding/SuggestionService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <memory>

QString CodingService::auto_description() {
    return QStringLiteral("Criada automaticamente durante codificação.");
}

namespace {

// Finds the row by name under NOCASE, or creates it inside the open transaction (and notes
// it among the rows the action created).
template <typename Entity>
qint64 find_or_create(DbSession& session, const QString& nome, QList<Entity>& created) {
    if (const auto found = NameRepository<Entity>::find_nocase(session, nome))
        return found->id;
    Entity entity;
    entity.nome = nome;
    entity.descricao = CodingService::auto_description();
    NameRepository<Entity>::insert(session, entity);
    created << entity;
    return entity.id;
}

// The answers on the row, codes found or created.
void apply(DbSession& session, const CodingService::Answers& answers, Evocacao& row,
           CodingChange& change) {
    change.created_categorias.clear();
    change.created_espacialidades.clear();
    row.sujeito_id = answers.sujeito_id;
    row.categoria_id = find_or_create(session, answers.categoria, change.created_categorias);
    row.espacialidade_id =
        find_or_create(session, answers.espacialidade, change.created_espacialidades);
    row.elementos = answers.elementos;
    row.sujeito_relacao = answers.sujeito_relacao;
    row.periodo = answers.periodo;
    row.observacoes_analiticas = answers.observacoes_analiticas;
}

} // namespace

CodingChange CodingService::code_excerpt(DbSession& session, qint64 entrevista_id,
                                         const QString& trecho_literal, qint64 start, qint64 end,
                                         const Answers& answers) {
    CodingChange change;
    change.kind = CodingChange::Kind::Coding;
    qint64 id = 0;
    session.commit_work([&](DbSession& db) {
        Evocacao row;
        apply(db, answers, row, change);
        row.entrevista_id = entrevista_id;
        row.trecho_literal = trecho_literal;
        row.posicao_inicial = start;
        row.posicao_final = end;
        id = EvocacaoRepository::insert(db, row);
    });
    SuggestionService::note_added(session, id);
    change.after = EvocacaoRepository::find(session, id);
    return change;
}

CodingChange CodingService::delete_evocation(DbSession& session, qint64 evocacao_id) {
    CodingChange deletion;
    deletion.kind = CodingChange::Kind::Deletion;
    session.commit_work([&](DbSession& db) {
        deletion.before = EvocacaoRepository::find(db, evocacao_id);
        // A merged evocation's coder goes with it, and comes back with its undo.
        if (const auto coder = CoderRepository::own_coder_of(db, evocacao_id))
            deletion.batch_coders.append({evocacao_id, *coder});
        if (deletion.before)
            EvocacaoRepository::remove(db, evocacao_id);
    });
    return deletion;
}

CodingChange CodingService::recode(DbSession& session, qint64 evocacao_id, const Answers& answers) {
    CodingChange change;
    change.kind = CodingChange::Kind::Edit;
    session.commit_work([&](DbSession& db) {
        change.before = EvocacaoRepository::find(db, evocacao_id);
        if (!change.before)
            throw AppError(
                QCoreApplication::translate("CodingService", "a evocação não existe mais."));
        Evocacao row = *change.before;
        apply(db, answers, row, change);
        EvocacaoRepository::update_coding(db, row);
    });
    change.after = EvocacaoRepository::find(session, evocacao_id);
    return change;
}

CodingService::BatchResult CodingService::code_hits(DbSession& session, const QList<Hit>& hits,
                                                    ExcerptScope scope, const Answers& answers) {
    BatchResult result;
    CodingChange change;
    change.kind = CodingChange::Kind::Batch;
    session.commit_work([&](DbSession& db) {
        result = {};
        change.batch.clear();
        Evocacao coded;
        apply(db, answers, coded, change);
        // Spans already coded so, per interview; grown as this batch codes.
        QHash<qint64, QList<TextSpan>> coded_spans;
        for (const auto& s :
             EvocacaoRepository::spans_coded_as(db, coded.categoria_id, coded.espacialidade_id))
            coded_spans[s.entrevista_id].append({s.posicao_inicial, s.posicao_final});
        // Each transcript read once, with what finds excerpts in it.
        QHash<qint64, std::shared_ptr<ExcerptFinder>> finders;
        for (const Hit& hit : hits) {
            QList<TextSpan>& spans = coded_spans[hit.entrevista_id];
            const bool inside = std::any_of(spans.begin(), spans.end(), [&](const TextSpan& s) {
                return s.start <= hit.span.start && hit.span.end <= s.end;
            });
            if (inside) {
                ++result.skipped;
                continue;
            }
            auto& finder = finders[hit.entrevista_id];
            if (!finder) {
                const auto entrevista = EntrevistaRepository::find(db, hit.entrevista_id);
                if (!entrevista)
                    throw AppError(QCoreApplication::translate(
                        "CodingService", "a entrevista de um dos trechos não existe mais."));
                finder = std::make_shared<ExcerptFinder>(entrevista->texto_extraido, scope);
            }
            const TextSpan span = finder->around(hit.span);
            if (span.end <= span.start)
                continue; // an evocation always holds some text
            Evocacao row = coded;
            row.entrevista_id = hit.entrevista_id;
            row.trecho_literal = finder->text_of(span);
            row.posicao_inicial = span.start;
            row.posicao_final = span.end;
            EvocacaoRepository::insert(db, row); // key and timestamps set on the row
            result.created.append(row.id);
            change.batch.append(row);
            spans.append(span);
        }
    });
    // Every row of the batch carries the same answers: one of them tells the suggestion lists
    // all there is to add.
    if (!result.created.isEmpty())
        SuggestionService::note_added(session, result.created.front());
    if (!result.created.isEmpty())
        result.change = change;
    return result;
}
