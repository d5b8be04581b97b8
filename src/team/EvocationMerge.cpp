#include "team/EvocationMerge.h"

#include "backup/BackupService.h"
#include "coding/SuggestionService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/SujeitoRepository.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QWaitCondition>
#include <deque>
#include <exception>
#include <thread>
#include <tuple>

namespace EvocationMerge {
namespace {

// Names of codes compared as the comparison compares them, case aside: one number a name.
class FoldedNames {
public:
    int number(const QString& name) {
        const QString key = name.toCaseFolded();
        auto found = numbers_.constFind(key);
        if (found == numbers_.constEnd())
            found = numbers_.insert(key, int(numbers_.size()));
        return *found;
    }

private:
    QHash<QString, int> numbers_;
};

// One coding: interview (here), span, and codes as folded-name numbers.
struct CodingKey {
    qint64 interview, start, end;
    int categoria, espacialidade;
    bool operator==(const CodingKey&) const = default;
    friend size_t qHash(const CodingKey& k, size_t seed = 0) {
        return qHashMulti(seed, k.interview, k.start, k.end, k.categoria, k.espacialidade);
    }
};

bool empty(const std::optional<QString>& value) {
    return !value || TextRules::trimmed(*value).isEmpty();
}

// The elements of both, ours first, each element once (case aside).
QString united_elements(const QString& ours, const QString& theirs) {
    if (ours == theirs) // the common case of two coders who agree
        return ours;
    QStringList added;
    QSet<QString> known;
    for (const QString& piece : SuggestionService::element_pieces(ours))
        known.insert(piece.toCaseFolded());
    for (const QString& piece : SuggestionService::element_pieces(theirs))
        if (!known.contains(piece.toCaseFolded())) {
            known.insert(piece.toCaseFolded());
            added << piece;
        }
    return added.isEmpty()
               ? ours
               : TextRules::trimmed(ours) + QStringLiteral(", ") + added.join(QStringLiteral(", "));
}

// The other coder's notes as they are joined to ours.
QString joined_note(const QString& coder, const QString& note) {
    return QStringLiteral("\n\n") + coder + QStringLiteral(": ") + TextRules::trimmed(note);
}

// The key here of a row of the other project (a code by name, a subject by pseudonym), the row
// created when missing and noted for the undo.
template <typename Entity, typename FindHere, typename Insert>
qint64 key_here(DbSession& db, const Entity& theirs, QHash<qint64, qint64>& mapped,
                QList<Entity>& created, FindHere find_here, Insert insert) {
    const auto known = mapped.constFind(theirs.id);
    if (known != mapped.constEnd())
        return *known;
    qint64 id = 0;
    if (const auto here = find_here(db, theirs)) {
        id = here->id;
    } else {
        Entity copy = theirs;
        id = insert(db, copy);
        copy.id = id;
        created.append(copy);
    }
    mapped.insert(theirs.id, id);
    return id;
}

template <typename Repository> auto by_name() {
    return
        [](DbSession& db, const auto& entity) { return Repository::find_nocase(db, entity.nome); };
}

// What the merge holds of the other project; its evocations are read afterwards, interview
// by interview, in the same read transaction.
struct Theirs {
    struct Interview {
        qint64 id;
        QString titulo;
        QString texto;
    };
    QList<Interview> interviews;
    QHash<qint64, CategoriaDiscursiva> categorias;
    QHash<qint64, EspacialidadeDiscursiva> espacialidades;
    QHash<qint64, Sujeito> sujeitos;
    QString coder;           // the project's
    bool own_coders = false; // whether its evocations can carry coders of their own
};

// Begins the other project's read transaction, left open on success for the evocations.
Theirs read_theirs(DbSession& source) {
    // One committed state of the other project, whoever codes in it meanwhile.
    source.begin(DbSession::Begin::Reading);
    auto end_reading = qScopeGuard([&source] { source.rollback(); });
    Theirs t;
    EntrevistaRepository::for_each_text(
        source, [&](qint64 id, const QString& titulo, const QString& texto) {
            t.interviews.append({id, titulo, texto});
        });
    for (const qint64 id : CategoriaRepository::names_by_id(source).keys())
        t.categorias.insert(id, *CategoriaRepository::find(source, id));
    for (const qint64 id : EspacialidadeRepository::names_by_id(source).keys())
        t.espacialidades.insert(id, *EspacialidadeRepository::find(source, id));
    if (seams().between_source_reads)
        seams().between_source_reads();
    for (const Sujeito& s : SujeitoRepository::all_by_code(source))
        t.sujeitos.insert(s.id, s);
    t.coder = CoderRepository::project_coder(source).value_or(QString());
    t.own_coders = CoderRepository::has_tables(source);
    end_reading.dismiss();
    return t;
}

// The other project as the reading thread reads it: first its names, then its evocations in
// chunks, a few chunks ahead of the merge at most, so that what is held stays small while the
// reading and the writing go on side by side.
class Handover {
public:
    struct Row {
        Evocacao evocacao;
        QString coder; // its own, when it has one
    };
    using Chunk = QList<Row>;
    static constexpr qsizetype chunk_rows = 1024;

    // Reading thread.
    void put_theirs(Theirs theirs) {
        QMutexLocker lock(&mutex_);
        theirs_ = std::move(theirs);
        changed_.wakeAll();
    }
    // Waits for room; false once the merge has stopped taking (stop reading then).
    bool put(Chunk chunk) {
        QMutexLocker lock(&mutex_);
        while (chunks_.size() >= chunks_ahead && !stopped_)
            changed_.wait(&mutex_);
        if (stopped_)
            return false;
        chunks_.push_back(std::move(chunk));
        changed_.wakeAll();
        return true;
    }
    // Everything read, or the reading failed.
    void finish(std::exception_ptr failure = nullptr) {
        QMutexLocker lock(&mutex_);
        finished_ = true;
        failure_ = std::move(failure);
        changed_.wakeAll();
    }

    // Merging thread; the reading's failure is thrown here.
    Theirs take_theirs() {
        QMutexLocker lock(&mutex_);
        while (!theirs_ && !finished_)
            changed_.wait(&mutex_);
        if (!theirs_) {
            rethrow();
            throw AppError(QCoreApplication::translate("EvocationMerge",
                                                       "O outro projeto não pôde ser lido."));
        }
        Theirs theirs = std::move(*theirs_);
        theirs_.reset();
        return theirs;
    }
    // The next chunk; nothing once all are taken.
    std::optional<Chunk> take() {
        QMutexLocker lock(&mutex_);
        while (chunks_.empty() && !finished_)
            changed_.wait(&mutex_);
        if (chunks_.empty()) {
            rethrow();
            return std::nullopt;
        }
        Chunk chunk = std::move(chunks_.front());
        chunks_.pop_front();
        changed_.wakeAll();
        return chunk;
    }
    // The merge ends (done or failed): what is waiting is dropped and the reading stops.
    void stop() {
        QMutexLocker lock(&mutex_);
        stopped_ = true;
        chunks_.clear();
        changed_.wakeAll();
    }

private:
    static constexpr std::size_t chunks_ahead = 8;

    void rethrow() {
        if (failure_)
            std::rethrow_exception(failure_);
    }

    QMutex mutex_;
    QWaitCondition changed_;
    std::optional<Theirs> theirs_;
    std::deque<Chunk> chunks_;
    bool finished_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// Thrown on the reading thread to leave the rows it is reading once the merge has stopped.
struct ReadingStopped {};

} // namespace

Seams& seams() {
    static Seams seams;
    return seams;
}

QString Summary::text() const {
    //: The start of the merge's summary, e.g. "3 evocações mescladas, 2 já existiam".
    QString text = tr("%1, %2").arg(
        (merged == 1 ? tr("%1 evocação mesclada") : tr("%1 evocações mescladas")).arg(merged),
        (existing == 1 ? tr("%1 já existia") : tr("%1 já existiam")).arg(existing));
    if (completed > 0)
        text += (completed == 1 ? tr(" (%1 completada)") : tr(" (%1 completadas)")).arg(completed);
    if (without_codes > 0)
        text += (without_codes == 1
                     ? tr(", %1 sem categoria ou espacialidade no outro projeto (não mesclada)")
                     : tr(", %1 sem categoria ou espacialidade no outro projeto (não mescladas)"))
                    .arg(without_codes);
    if (!unpaired.isEmpty())
        text += (unpaired.size() == 1 ? tr(", %1 entrevista sem par: %2")
                                      : tr(", %1 entrevistas sem par: %2"))
                    .arg(unpaired.size())
                    .arg(unpaired.join(QStringLiteral(", ")));
    text += QLatin1Char('.');
    if (differences.isEmpty())
        return text;
    // A box shows the first ones; the rest are counted.
    constexpr qsizetype listed = 20;
    text += QStringLiteral("\n\n") + tr("Valores diferentes, mantidos como estão neste projeto:");
    for (qsizetype i = 0; i < std::min(listed, differences.size()); ++i) {
        const Difference& d = differences[i];
        //: One value that differs: interview, start–end, field: "value here" (coder: "value
        //: there").
        text += QStringLiteral("\n") + tr("%1, %2–%3, %4: \"%5\" (%6: \"%7\")")
                                           .arg(d.entrevista)
                                           .arg(d.posicao_inicial)
                                           .arg(d.posicao_final)
                                           .arg(tr(d.field.toUtf8().constData()), d.here,
                                                d.coder.isEmpty() ? tr("outro projeto") : d.coder,
                                                d.there);
    }
    if (differences.size() > listed)
        text += QStringLiteral("\n") + tr("… e mais %1.").arg(differences.size() - listed);
    return text;
}

Summary merge(DbSession& target, DbSession& source, const Options& options) {
    if (target.in_transaction())
        throw AppError(QCoreApplication::translate(
            "EvocationMerge", "O projeto tem alterações que ainda não foram gravadas."));
    if (QFileInfo(target.path()).canonicalFilePath() ==
        QFileInfo(source.path()).canonicalFilePath())
        throw AppError(QCoreApplication::translate(
            "EvocationMerge", "Escolha outro projeto: este é o projeto aberto."));

    // The other project is read on a thread of its own: its names while this one is locked,
    // copied when needed and read; then its evocations, while they are merged here.
    // Through a handle of the merge's own where there can be one: the other project's rows
    // stream past once, so a small page cache (and sorter) is enough for them.
    const std::shared_ptr<DbSession> own_reader = source.open_reader();
    if (own_reader)
        own_reader->run_standalone(QStringLiteral("PRAGMA cache_size=-8192"));
    DbSession& from = own_reader ? *own_reader : source;
    Handover handover;
    bool reading_begun = false; // the read transaction on from is the merge's, to end
    std::thread reading([&from, &handover, &reading_begun] {
        try {
            Theirs theirs = read_theirs(from);
            reading_begun = true;
            const bool own_coders = theirs.own_coders;
            handover.put_theirs(std::move(theirs));
            Handover::Chunk chunk;
            chunk.reserve(Handover::chunk_rows);
            EvocacaoRepository::for_each_by_interview(
                from, own_coders, [&](const Evocacao& e, const QString& coder) {
                    chunk.append({e, coder});
                    if (chunk.size() < Handover::chunk_rows)
                        return;
                    if (!handover.put(std::exchange(chunk, {})))
                        throw ReadingStopped();
                    chunk.reserve(Handover::chunk_rows);
                });
            if (!chunk.isEmpty())
                handover.put(std::move(chunk));
            handover.finish();
        } catch (const ReadingStopped&) {
            handover.finish();
        } catch (...) {
            handover.finish(std::current_exception());
        }
    });
    const auto end_reading = qScopeGuard([&reading, &handover, &reading_begun, &from] {
        handover.stop();
        reading.join();
        if (reading_begun)
            from.rollback();
    });
    Summary summary;
    CodingChange change;
    change.kind = CodingChange::Kind::Merge;
    target.commit_work([&](DbSession& db) {
        // The write lock before anything is read: another merge, a restore or another window
        // cannot commit between what is read here and what is written.
        db.begin(DbSession::Begin::Writing);
        if (QFileInfo(db.path()).isFile())
            BackupService::snapshot_if_changed(db);
        QHash<QString, QList<qint64>> ours_by_text;
        QHash<qint64, QString> titles_here;
        EntrevistaRepository::for_each_text(
            db, [&](qint64 id, const QString& titulo, const QString& x) {
                ours_by_text[x].append(id);
                titles_here.insert(id, titulo);
            });
        FoldedNames names;
        QHash<qint64, int> categorias_here, espacialidades_here;
        for (const auto& [codes, names_by_id] :
             {std::pair{&categorias_here, CategoriaRepository::names_by_id(db)},
              std::pair{&espacialidades_here, EspacialidadeRepository::names_by_id(db)}})
            for (auto it = names_by_id.constBegin(); it != names_by_id.constEnd(); ++it)
                codes->insert(it.key(), names.number(*it));
        Theirs other = handover.take_theirs();
        if (seams().after_reading)
            seams().after_reading();

        // Interviews pair by identical text; each of ours pairs once.
        QHash<qint64, qint64> interview_here;
        for (const Theirs::Interview& i : std::as_const(other.interviews)) {
            auto it = ours_by_text.find(i.texto);
            if (it == ours_by_text.end() || it->isEmpty()) {
                summary.unpaired << i.titulo;
                continue;
            }
            interview_here.insert(i.id, it->takeFirst());
        }
        ours_by_text.clear(); // the texts are not needed any more
        other.interviews.clear();
        QHash<qint64, int> categorias_there, espacialidades_there;
        for (auto it = other.categorias.constBegin(); it != other.categorias.constEnd(); ++it)
            categorias_there.insert(it.key(), names.number(it->nome));
        for (auto it = other.espacialidades.constBegin(); it != other.espacialidades.constEnd();
             ++it)
            espacialidades_there.insert(it.key(), names.number(it->nome));
        QHash<qint64, qint64> categoria_here, espacialidade_here, sujeito_here;
        const auto subject_here = [&](const Sujeito& theirs) {
            return key_here(
                db, theirs, sujeito_here, change.created_sujeitos,
                [](DbSession& d, const Sujeito& s) {
                    return SujeitoRepository::find_by_code(d, s.codigo_pseudonimo);
                },
                SujeitoRepository::insert);
        };
        // Pseudonyms of the subjects here, as they are asked for (a few hundred at most).
        QHash<qint64, std::optional<QString>> pseudonyms_here;
        const auto pseudonym_here = [&](qint64 id) {
            auto found = pseudonyms_here.constFind(id);
            if (found == pseudonyms_here.constEnd()) {
                const auto s = SujeitoRepository::find(db, id);
                found = pseudonyms_here.insert(id, s ? std::optional<QString>(s->codigo_pseudonimo)
                                                     : std::nullopt);
            }
            return *found;
        };
        bool coder_tables = false; // made when a merged evocation first carries a coder's name

        // The interview being merged: the codings of its evocations here, then the merged ones
        // as they are written, and each coding by its place there (of equal ones, the first).
        // The merged ones wait in `unwritten` (placed after `rows`) to be written many at a time.
        std::optional<qint64> current;
        bool paired = false;
        qint64 here_interview = 0; // its pair here, when paired
        QList<Evocacao> rows;
        QList<Evocacao> unwritten;
        QStringList unwritten_coders;
        QHash<CodingKey, qsizetype> present;
        const auto read_interview_here = [&](qint64 interview) {
            EvocacaoRepository::for_each_coding_of_interview(db, interview, [&](const Evocacao& e) {
                const CodingKey key{e.entrevista_id, e.posicao_inicial, e.posicao_final,
                                    categorias_here.value(e.categoria_id, -1),
                                    espacialidades_here.value(e.espacialidade_id, -1)};
                if (!present.contains(key))
                    present.insert(key, rows.size());
                rows.append(e);
            });
        };
        EvocacaoRepository::Inserter inserter(db);
        const auto write_unwritten = [&] {
            if (unwritten.isEmpty())
                return;
            // One row a statement: a statement of many rows keeps a journal of its own of the
            // index pages it changes, which costs more than the statements it saves.
            for (Evocacao& e : unwritten)
                inserter.insert_keeping_times(e);
            QList<std::pair<qint64, QString>> named;
            for (qsizetype i = 0; i < unwritten.size(); ++i)
                if (!unwritten_coders[i].isEmpty())
                    named.append({unwritten[i].id, unwritten_coders[i]});
            if (!named.isEmpty()) {
                if (!coder_tables) {
                    // merged evocations carry their coder's name
                    CoderRepository::ensure_tables(db);
                    coder_tables = true;
                }
                CoderRepository::set_evocation_coders(db, named);
                if (options.undo_step)
                    change.batch_coders.append(named);
            }
            if (options.undo_step)
                change.batch.append(unwritten);
            rows.append(std::move(unwritten));
            unwritten.clear();
            unwritten_coders.clear();
        };

        // Completes the evocation here from theirs; a differing value stays and is listed.
        const auto complete = [&](qsizetype place, const Evocacao& theirs, const QString& coder) {
            if (place >= rows.size()) // merged from this project a moment ago
                write_unwritten();
            const Evocacao before = rows[place];
            const qint64 id = before.id;
            Evocacao after = before;
            const auto differs = [&](const QString& field, const QString& here,
                                     const QString& there) {
                summary.differences.append({titles_here.value(before.entrevista_id),
                                            before.posicao_inicial, before.posicao_final, field,
                                            here, there, coder});
            };
            if (!empty(theirs.elementos))
                after.elementos = empty(after.elementos)
                                      ? *theirs.elementos
                                      : united_elements(*after.elementos, *theirs.elementos);
            if (!empty(theirs.observacoes_analiticas)) {
                const QString note = TextRules::trimmed(*theirs.observacoes_analiticas);
                const QString label = coder.isEmpty() ? QStringLiteral("Outro codificador") : coder;
                if (empty(after.observacoes_analiticas))
                    after.observacoes_analiticas = theirs.observacoes_analiticas;
                else if (TextRules::trimmed(*after.observacoes_analiticas) != note &&
                         !after.observacoes_analiticas->contains(joined_note(label, note)))
                    after.observacoes_analiticas =
                        TextRules::trimmed(*after.observacoes_analiticas) +
                        joined_note(label, note);
            }
            for (const auto& [field, mine, their] :
                 {std::tuple{
                      QString::fromUtf8(QT_TRANSLATE_NOOP("EvocationMerge", "Sujeito da Relação")),
                      &after.sujeito_relacao, &theirs.sujeito_relacao},
                  std::tuple{QString::fromUtf8(QT_TRANSLATE_NOOP("EvocationMerge", "Período")),
                             &after.periodo, &theirs.periodo}}) {
                if (empty(*their))
                    continue;
                if (empty(*mine))
                    *mine = *their;
                else if (TextRules::trimmed(**mine) != TextRules::trimmed(**their))
                    differs(field, **mine, **their);
            }
            if (theirs.sujeito_id && other.sujeitos.contains(*theirs.sujeito_id)) {
                const Sujeito& subject = std::as_const(other.sujeitos)[*theirs.sujeito_id];
                if (!after.sujeito_id) {
                    after.sujeito_id = subject_here(subject);
                } else {
                    const std::optional<QString> mine = pseudonym_here(*after.sujeito_id);
                    if (mine && *mine != subject.codigo_pseudonimo)
                        differs(QString::fromUtf8(
                                    QT_TRANSLATE_NOOP("EvocationMerge", "Sujeito Entrevistado")),
                                *mine, subject.codigo_pseudonimo);
                }
            }
            if (after == before)
                return;
            // What is held here is the coding only; the undo step keeps the whole rows.
            std::optional<Evocacao> was;
            if (options.undo_step)
                was = EvocacaoRepository::find(db, id);
            if (!EvocacaoRepository::update_coding(db, after))
                return;
            const Evocacao now = *EvocacaoRepository::find(db, id);
            rows[place] = now;
            if (was)
                change.completed.append({*was, now});
            ++summary.completed;
        };

        const auto merge_one = [&](Evocacao& theirs, const QString& own_coder) {
            if (theirs.entrevista_id != current) {
                write_unwritten();
                current = theirs.entrevista_id;
                const auto pair = interview_here.constFind(theirs.entrevista_id);
                paired = false;
                rows.clear();
                present.clear();
                if (pair != interview_here.constEnd()) {
                    paired = true;
                    here_interview = *pair;
                    read_interview_here(*pair);
                }
            }
            if (!paired)
                return;
            // A code the other project does not hold (a file edited by hand, say) would come
            // in nameless.
            if (!other.categorias.contains(theirs.categoria_id) ||
                !other.espacialidades.contains(theirs.espacialidade_id)) {
                ++summary.without_codes;
                return;
            }
            const QString coder = own_coder.isEmpty() ? other.coder : own_coder;
            const CodingKey key{here_interview, theirs.posicao_inicial, theirs.posicao_final,
                                categorias_there.value(theirs.categoria_id),
                                espacialidades_there.value(theirs.espacialidade_id)};
            if (const auto here = present.constFind(key); here != present.constEnd()) {
                ++summary.existing;
                complete(*here, theirs, coder);
                return;
            }
            const std::optional<qint64> their_subject = theirs.sujeito_id;
            const qint64 their_categoria = theirs.categoria_id;
            const qint64 their_espacialidade = theirs.espacialidade_id;
            Evocacao e = std::move(theirs); // not needed any more
            e.entrevista_id = here_interview;
            e.categoria_id = key_here(db, std::as_const(other.categorias)[their_categoria],
                                      categoria_here, change.created_categorias,
                                      by_name<CategoriaRepository>(), CategoriaRepository::insert);
            e.espacialidade_id =
                key_here(db, std::as_const(other.espacialidades)[their_espacialidade],
                         espacialidade_here, change.created_espacialidades,
                         by_name<EspacialidadeRepository>(), EspacialidadeRepository::insert);
            e.sujeito_id.reset();
            if (their_subject && other.sujeitos.contains(*their_subject))
                e.sujeito_id = subject_here(std::as_const(other.sujeitos)[*their_subject]);
            e.id = 0; // given when written
            present.insert(key, rows.size() + unwritten.size());
            unwritten.append(std::move(e));
            unwritten_coders.append(coder);
            ++summary.merged;
        };
        while (std::optional<Handover::Chunk> chunk = handover.take())
            for (Handover::Row& row : *chunk)
                merge_one(row.evocacao, row.coder);
        write_unwritten();
    });
    if (options.undo_step && (summary.merged > 0 || summary.completed > 0))
        summary.change = std::move(change);
    return summary;
}

} // namespace EvocationMerge
