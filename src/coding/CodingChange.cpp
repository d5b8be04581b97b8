#include "coding/CodingChange.h"

#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/SujeitoRepository.h"

#include <QCoreApplication>

namespace {

QString name_of(const Sujeito& s) {
    return s.codigo_pseudonimo;
}
template <typename Named> QString name_of(const Named& n) {
    return n.nome;
}

// The evocation must stand exactly as expected (or be absent when nothing is expected).
void require_state(DbSession& session, qint64 id, const std::optional<Evocacao>& expected) {
    const std::optional<Evocacao> current = EvocacaoRepository::find(session, id);
    if (current != expected)
        throw AppError(QCoreApplication::translate("CodingChange",
                                                   "a evocação foi alterada depois desta ação."));
}

// Moves the evocation from one state to the other.
void move_evocation(DbSession& session, const std::optional<Evocacao>& from,
                    const std::optional<Evocacao>& to) {
    const qint64 id = from ? from->id : to->id;
    require_state(session, id, from);
    if (from && to)
        EvocacaoRepository::update_exact(session, *to);
    else if (to)
        EvocacaoRepository::insert_exact(session, *to);
    else
        EvocacaoRepository::remove(session, id);
}

// Puts a created row back under its key; a different row that took the key meanwhile
// stops the redo rather than being taken for it.
template <typename Entity, typename Find, typename Insert>
void put_back(DbSession& session, const Entity& row, Find find, Insert insert) {
    const auto current = find(session, row.id);
    if (!current)
        insert(session, row);
    else if (!(*current == row))
        throw AppError(
            QCoreApplication::translate("CodingChange", "outro registro ocupou o lugar de '%1'.")
                .arg(name_of(row)));
}

} // namespace

QString CodingChange::description() const {
    switch (kind) {
    case Kind::Coding:
        return QCoreApplication::translate("CodingChange", "codificação de trecho");
    case Kind::Edit:
        return QCoreApplication::translate("CodingChange", "edição de evocação");
    case Kind::Deletion:
        return QCoreApplication::translate("CodingChange", "exclusão de evocação");
    case Kind::Batch:
        return batch.size() == 1
                   ? QCoreApplication::translate("CodingChange", "codificação de trecho")
                   : QCoreApplication::translate("CodingChange", "codificação de %1 trechos")
                         .arg(batch.size());
    case Kind::Merge: {
        const qsizetype touched = batch.size() + completed.size();
        return touched == 1
                   ? QCoreApplication::translate("CodingChange", "mesclagem de 1 evocação")
                   : QCoreApplication::translate("CodingChange", "mesclagem de %1 evocações")
                         .arg(touched);
    }
    }
    return {};
}

void CodingChange::undo(DbSession& session) const {
    session.commit_work([this](DbSession& s) {
        if (kind == Kind::Batch || kind == Kind::Merge) {
            // Completed rows may be rows the merge created: back to how it created them first.
            for (auto it = completed.crbegin(); it != completed.crend(); ++it)
                move_evocation(s, it->second, it->first);
            for (const Evocacao& created : batch)
                move_evocation(s, created, std::nullopt);
        } else {
            move_evocation(s, after, before);
            if (before && !after && !batch_coders.isEmpty()) {
                // A deletion undone: the evocation's coder comes back too.
                CoderRepository::ensure_tables(s);
                for (const auto& [id, coder] : batch_coders)
                    CoderRepository::set_evocation_coder(s, id, coder);
            }
        }
        // What the action created goes again, unless something else has come to use it.
        for (const auto& c : created_categorias)
            CategoriaRepository::remove_if_unused(s, c.id);
        for (const auto& e : created_espacialidades)
            EspacialidadeRepository::remove_if_unused(s, e.id);
        for (const auto& u : created_sujeitos)
            SujeitoRepository::remove_if_unused(s, u.id);
    });
}

void CodingChange::redo(DbSession& session) const {
    session.commit_work([this](DbSession& s) {
        for (const auto& u : created_sujeitos)
            put_back(s, u, SujeitoRepository::find, SujeitoRepository::insert_exact);
        for (const auto& c : created_categorias)
            put_back(s, c, CategoriaRepository::find, CategoriaRepository::insert_exact);
        for (const auto& e : created_espacialidades)
            put_back(s, e, EspacialidadeRepository::find, EspacialidadeRepository::insert_exact);
        if (kind == Kind::Batch || kind == Kind::Merge) {
            for (const Evocacao& created : batch)
                move_evocation(s, std::nullopt, created);
            if (!batch_coders.isEmpty())
                CoderRepository::ensure_tables(s);
            for (const auto& [id, coder] : batch_coders)
                CoderRepository::set_evocation_coder(s, id, coder);
            for (const auto& [was, now] : completed)
                move_evocation(s, was, now);
        } else {
            move_evocation(s, before, after);
        }
    });
}
