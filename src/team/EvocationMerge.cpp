#include "team/EvocationMerge.h"

#include "backup/BackupService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/SujeitoRepository.h"

#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QScopeGuard>
#include <QtConcurrent>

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

// An evocation's content with its codes as folded-name numbers.
struct Identity {
    EvocacaoRepository::Content content;
    int categoria = 0;
    int espacialidade = 0;
    bool operator==(const Identity& o) const {
        const auto& a = content;
        const auto& b = o.content;
        return categoria == o.categoria && espacialidade == o.espacialidade &&
               a.entrevista_id == b.entrevista_id && a.posicao_inicial == b.posicao_inicial &&
               a.posicao_final == b.posicao_final && a.elementos == b.elementos &&
               a.sujeito_relacao == b.sujeito_relacao && a.periodo == b.periodo &&
               a.observacoes_analiticas == b.observacoes_analiticas;
    }
};

// The evocations already in a project, found by their span first.
class Present {
public:
    bool contains(const Identity& identity) const {
        const auto found = by_span_.constFind(span_of(identity));
        return found != by_span_.constEnd() && found->contains(identity);
    }
    void insert(const Identity& identity) { by_span_[span_of(identity)].append(identity); }

private:
    struct Span {
        qint64 interview, start, end;
        bool operator==(const Span&) const = default;
        friend size_t qHash(const Span& s, size_t seed = 0) {
            return qHashMulti(seed, s.interview, s.start, s.end);
        }
    };
    static Span span_of(const Identity& i) {
        return {i.content.entrevista_id, i.content.posicao_inicial, i.content.posicao_final};
    }
    QHash<Span, QList<Identity>> by_span_;
};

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
    return [](DbSession& db, const auto& entity) { return Repository::find_nocase(db, entity.nome); };
}

// The other project, as the merge takes it.
struct Theirs {
    struct Interview {
        qint64 id;
        QString titulo;
        QString texto;
    };
    QList<Interview> interviews;
    QHash<qint64, CategoriaDiscursiva> categorias;
    QHash<qint64, EspacialidadeDiscursiva> espacialidades;
    QList<Evocacao> evocations;
    QHash<qint64, QString> coders; // evocations' own coders
    QString coder;                 // the project's
    QHash<qint64, Sujeito> sujeitos;
};

Theirs read_theirs(DbSession& source) {
    Theirs t;
    EntrevistaRepository::for_each_text(source, [&](qint64 id, const QString& titulo,
                                                    const QString& texto) {
        t.interviews.append({id, titulo, texto});
    });
    for (const qint64 id : CategoriaRepository::names_by_id(source).keys())
        t.categorias.insert(id, *CategoriaRepository::find(source, id));
    for (const qint64 id : EspacialidadeRepository::names_by_id(source).keys())
        t.espacialidades.insert(id, *EspacialidadeRepository::find(source, id));
    EvocacaoRepository::for_each(source, [&](const Evocacao& e) { t.evocations.append(e); });
    t.coders = CoderRepository::evocation_coders(source);
    t.coder = CoderRepository::project_coder(source).value_or(QString());
    for (const Evocacao& e : t.evocations)
        if (e.sujeito_id && !t.sujeitos.contains(*e.sujeito_id))
            if (const auto s = SujeitoRepository::find(source, *e.sujeito_id))
                t.sujeitos.insert(s->id, *s);
    return t;
}

} // namespace

QString Summary::text() const {
    QString text = QStringLiteral("%1 %2, %3 já %4")
                       .arg(merged)
                       .arg(merged == 1 ? QStringLiteral("evocação mesclada")
                                        : QStringLiteral("evocações mescladas"))
                       .arg(existing)
                       .arg(existing == 1 ? QStringLiteral("existia") : QStringLiteral("existiam"));
    if (!unpaired.isEmpty())
        text += QStringLiteral(", %1 %2: %3")
                    .arg(unpaired.size())
                    .arg(unpaired.size() == 1 ? QStringLiteral("entrevista sem par")
                                              : QStringLiteral("entrevistas sem par"))
                    .arg(unpaired.join(QStringLiteral(", ")));
    return text + QLatin1Char('.');
}

Summary merge(DbSession& target, DbSession& source) {
    if (target.in_transaction())
        throw AppError(QStringLiteral("O projeto tem alterações que ainda não foram gravadas."));
    if (QFileInfo(target.path()).canonicalFilePath() == QFileInfo(source.path()).canonicalFilePath())
        throw AppError(QStringLiteral("Escolha outro projeto: este é o projeto aberto."));

    // Everything of the other project is read before this one is changed, while the safety
    // copy of this one is taken and its own evocations are read (two connections, two threads).
    std::optional<QString> failure;
    QFuture<Theirs> reading = QtConcurrent::run([&source, &failure] {
        try {
            return read_theirs(source);
        } catch (const AppError& error) {
            failure = error.message();
            return Theirs();
        }
    });
    const auto wait_for_reading = qScopeGuard([&reading] {
        if (reading.isValid()) // not yet taken
            reading.waitForFinished();
    });
    if (QFileInfo(target.path()).isFile())
        BackupService::snapshot(target);
    Theirs other;
    Summary summary;
    CodingChange change;
    change.kind = CodingChange::Kind::Merge;
    target.commit_work([&](DbSession& db) {
        // This project is read while the other one may still be.
        QHash<QString, QList<qint64>> ours_by_text;
        EntrevistaRepository::for_each_text(db, [&](qint64 id, const QString&, const QString& x) {
            ours_by_text[x].append(id);
        });
        FoldedNames names;
        QHash<qint64, int> categorias_here, espacialidades_here;
        for (const auto& [codes, names_by_id] :
             {std::pair{&categorias_here, CategoriaRepository::names_by_id(db)},
              std::pair{&espacialidades_here, EspacialidadeRepository::names_by_id(db)}})
            for (auto it = names_by_id.constBegin(); it != names_by_id.constEnd(); ++it)
                codes->insert(it.key(), names.number(*it));
        Present present;
        EvocacaoRepository::for_each_content(db, [&](const EvocacaoRepository::Content& c) {
            present.insert({c, categorias_here.value(c.categoria_id, -1),
                            espacialidades_here.value(c.espacialidade_id, -1)});
        });
        other = reading.takeResult();
        if (failure)
            throw AppError(*failure);

        // Interviews pair by identical text; each of ours pairs once.
        QHash<qint64, qint64> interview_here;
        for (const Theirs::Interview& i : other.interviews) {
            auto it = ours_by_text.find(i.texto);
            if (it == ours_by_text.end() || it->isEmpty()) {
                summary.unpaired << i.titulo;
                continue;
            }
            interview_here.insert(i.id, it->takeFirst());
        }
        QHash<qint64, int> categorias_there, espacialidades_there;
        for (auto it = other.categorias.constBegin(); it != other.categorias.constEnd(); ++it)
            categorias_there.insert(it.key(), names.number(it->nome));
        for (auto it = other.espacialidades.constBegin(); it != other.espacialidades.constEnd(); ++it)
            espacialidades_there.insert(it.key(), names.number(it->nome));
        QHash<qint64, qint64> categoria_here, espacialidade_here, sujeito_here;
        if (!other.coder.isEmpty() || !other.coders.isEmpty())
            CoderRepository::ensure_tables(db); // merged evocations carry their coder's name
        for (const Evocacao& theirs : other.evocations) {
            const auto interview = interview_here.constFind(theirs.entrevista_id);
            if (interview == interview_here.constEnd())
                continue;
            Evocacao e = theirs;
            e.entrevista_id = *interview;
            const CategoriaDiscursiva& categoria = std::as_const(other.categorias)[theirs.categoria_id];
            const EspacialidadeDiscursiva& espacialidade =
                std::as_const(other.espacialidades)[theirs.espacialidade_id];
            const Identity identity{{e.entrevista_id, e.posicao_inicial, e.posicao_final,
                                     e.categoria_id, e.espacialidade_id, e.elementos,
                                     e.sujeito_relacao, e.periodo, e.observacoes_analiticas},
                                    categorias_there.value(theirs.categoria_id, -1),
                                    espacialidades_there.value(theirs.espacialidade_id, -1)};
            if (present.contains(identity)) {
                ++summary.existing;
                continue;
            }
            e.categoria_id = key_here(db, categoria, categoria_here, change.created_categorias,
                                      by_name<CategoriaRepository>(), CategoriaRepository::insert);
            e.espacialidade_id =
                key_here(db, espacialidade, espacialidade_here, change.created_espacialidades,
                         by_name<EspacialidadeRepository>(), EspacialidadeRepository::insert);
            if (theirs.sujeito_id)
                e.sujeito_id = key_here(
                    db, std::as_const(other.sujeitos)[*theirs.sujeito_id], sujeito_here, change.created_sujeitos,
                    [](DbSession& d, const Sujeito& s) {
                        return SujeitoRepository::find_by_code(d, s.codigo_pseudonimo);
                    },
                    SujeitoRepository::insert);
            EvocacaoRepository::insert_keeping_times(db, e);
            const QString coder = other.coders.value(theirs.id, other.coder);
            if (!coder.isEmpty()) {
                CoderRepository::set_evocation_coder(db, e.id, coder);
                change.batch_coders.append({e.id, coder});
            }
            present.insert(identity);
            change.batch.append(std::move(e));
            ++summary.merged;
        }
    });
    if (summary.merged > 0)
        summary.change = std::move(change);
    return summary;
}

} // namespace EvocationMerge
