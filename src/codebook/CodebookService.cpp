/*
 * Implements the codebook operations over CodebookRepository: reads go straight to it, and each
 * write runs inside session.commit_work with begin_writing taking the write lock before anything
 * is read. A merge records what it changed in a CodeMerge (the kept code before and after, each
 * merged code and its evocation ids), so undo_merge can reinsert those codes, point their
 * evocations back and restore the kept code's guide, and redo_merge can replay write_merge. Guide
 * texts are normalised by non_empty and combined by joined.
 */
#include "codebook/CodebookService.h"

#include "backup/BackupService.h"
#include "codebook/NameFolding.h"
#include "common/AppError.h"
#include "database/CodebookRepository.h"

#include <QFileInfo>
#include <QHash>
#include <numeric>

namespace {

// An absent text and a whitespace-only one are both none; text with content is returned untrimmed.
std::optional<QString> non_empty(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

// Two texts about one code made one: the other's after a blank line, unless it says nothing
// new.
std::optional<QString> joined(const std::optional<QString>& kept,
                              const std::optional<QString>& other) {
    const auto a = non_empty(kept);
    const auto b = non_empty(other);
    // The kept text wins when the other is empty, equal, or an exact substring of it: "fear of
    // loss" and "loss" stay "fear of loss", but "Loss" counts as new.
    if (!b || (a && (*a == *b || a->contains(*b))))
        return a;
    if (!a)
        return b;
    return *a + QStringLiteral("\n\n") + *b;
}

// Each merged code's evocations move to the kept code before that code is deleted, so none points
// at a removed id. redo_merge reuses this, repeating the same writes from the recorded CodeMerge.
void write_merge(DbSession& db, const CodeMerge& merge) {
    for (const CodebookEntry& other : merge.merged) {
        CodebookRepository::move_evocations(db, merge.domain, other.id, merge.into_after.id);
        CodebookRepository::remove(db, merge.domain, other.id);
    }
    CodebookRepository::set_guide(db, merge.domain, merge.into_after);
}

void begin_writing(DbSession& db) {
    if (!db.in_transaction())
        db.begin(DbSession::Begin::Writing);
}

} // namespace

// Lists of 3 and 5 evocation ids give 8.
int CodeMerge::moved_count() const {
    return std::accumulate(moved.begin(), moved.end(), 0,
                           [](int sum, const QList<qint64>& ids) { return sum + ids.size(); });
}

QList<CodebookEntry> CodebookService::entries(DbSession& session, CodeDomain domain) {
    return CodebookRepository::entries(session, domain);
}

QList<AnchorExample> CodebookService::anchors(DbSession& session, const CodebookEntry& entry) {
    return CodebookRepository::anchor_examples(session, entry.exemplos);
}

std::optional<CodebookEntry> CodebookService::find(DbSession& session, CodeDomain domain,
                                                   const QString& name) {
    // An exact name wins; a case-insensitive match is accepted only if it is the only one. With
    // "Medo" and "medo" stored, "MEDO" matches both and gives none, while "medo" returns the exact
    // code.
    const QList<CodebookEntry> codes = CodebookRepository::entries(session, domain);
    for (const CodebookEntry& code : codes)
        if (code.nome == name)
            return code;
    std::optional<CodebookEntry> found;
    for (const CodebookEntry& code : codes)
        if (code.nome.compare(name, Qt::CaseInsensitive) == 0) {
            if (found)
                return std::nullopt; // two codes answer to it: the exact name is needed
            found = code;
        }
    return found;
}

QList<AnchorExample> CodebookService::evocations(DbSession& session, CodeDomain domain, qint64 id) {
    return CodebookRepository::examples_of(session, domain, id);
}

void CodebookService::save_guide(DbSession& session, CodeDomain domain, CodebookEntry entry) {
    entry.descricao = non_empty(entry.descricao);
    entry.observacoes = non_empty(entry.observacoes);
    entry.regra = non_empty(entry.regra);
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        // The check runs under the write lock, so a code deleted before the lock was taken is
        // reported as gone.
        if (!CodebookRepository::entry(db, domain, entry.id))
            throw AppError(tr("o código não existe mais no projeto."));
        CodebookRepository::set_guide(db, domain, entry);
    });
}

CodebookService::Renamed CodebookService::rename(DbSession& session, CodeDomain domain, qint64 id,
                                                 const QString& name) {
    // Trimmed before the emptiness check and the lookup, so "  Medo " is stored as "Medo".
    const QString nome = name.trimmed();
    if (nome.isEmpty())
        throw AppError(tr("o nome não pode ficar vazio."));
    Renamed renamed;
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        const auto stored = CodebookRepository::entry(db, domain, id);
        if (!stored)
            throw AppError(tr("o código não existe mais no projeto."));
        renamed.old_name = stored->nome;
        // When another code holds the name, nothing is written and taken_by carries its id;
        // renaming to the unchanged name writes nothing but still returns old_name.
        renamed.taken_by = CodebookRepository::other_with_name(db, domain, nome, id);
        if (!renamed.taken_by && stored->nome != nome)
            CodebookRepository::set_name(db, domain, id, nome);
    });
    return renamed;
}

CodeMerge CodebookService::merge(DbSession& session, CodeDomain domain, qint64 into,
                                 const QList<qint64>& from) {
    // Both checks need no database, so they reject bad input before any transaction starts.
    if (from.isEmpty())
        throw AppError(tr("escolha ao menos um código para mesclar."));
    if (from.contains(into))
        throw AppError(tr("um código não pode ser mesclado com ele mesmo."));
    CodeMerge merge;
    merge.domain = domain;
    session.commit_work([&](DbSession& db) {
        begin_writing(db); // what is read below still holds when it is written
        // A merge of codes is undone in the window; a copy of the state before it is kept as
        // well, for the command line and for whatever comes after the undo stack.
        if (QFileInfo(db.path()).isFile())
            BackupService::snapshot_if_changed(db);
        const auto kept = CodebookRepository::entry(db, domain, into);
        if (!kept)
            throw AppError(tr("o código não existe mais no projeto."));
        merge.into_before = *kept;
        merge.into_after = *kept;
        // Repeated ids are skipped, so merged and moved hold one entry per code, in first-seen
        // order.
        QList<qint64> seen;
        for (const qint64 id : from) {
            if (seen.contains(id))
                continue;
            seen << id;
            const auto other = CodebookRepository::entry(db, domain, id);
            if (!other)
                throw AppError(tr("o código não existe mais no projeto."));
            merge.merged << *other;
            // These ids are read before write_merge moves them, which lets undo_merge send exactly
            // these back to this code.
            merge.moved << CodebookRepository::evocations_of(db, domain, id);
            CodebookEntry& target = merge.into_after;
            // Texts fold in one code at a time: kept, then each other code's text after a blank
            // line when it adds something.
            target.descricao = joined(target.descricao, other->descricao);
            target.observacoes = joined(target.observacoes, other->observacoes);
            target.regra = joined(target.regra, other->regra);
            for (const qint64 anchor : other->exemplos)
                if (!target.exemplos.contains(anchor))
                    target.exemplos << anchor;
        }
        // Derived, not re-read: a kept code with 10 evocations absorbing codes with 3 and 5
        // reports 18.
        merge.into_after.evocacoes = merge.into_before.evocacoes + merge.moved_count();
        write_merge(db, merge);
    });
    return merge;
}

void CodebookService::undo_merge(DbSession& session, const CodeMerge& merge) {
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        // Each merged code is reinserted as it was, id included, and gets back the evocations
        // recorded at the same index, so merged and moved must keep equal length and order.
        for (qsizetype i = 0; i < merge.merged.size(); ++i) {
            CodebookRepository::insert_exact(db, merge.domain, merge.merged[i]);
            CodebookRepository::set_code_of(db, merge.domain, merge.moved[i], merge.merged[i].id);
        }
        CodebookRepository::set_guide(db, merge.domain, merge.into_before);
    });
}

void CodebookService::redo_merge(DbSession& session, const CodeMerge& merge) {
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        write_merge(db, merge);
    });
}

QString CodebookService::merge_summary(const CodeMerge& merge) {
    //: The count of evocations a merge of codes moved, used inside the merge's summary.
    const QString evocations = tr("%Ln evocações", nullptr, merge.moved_count());
    const int codes = static_cast<int>(merge.merged.size());
    if (merge.domain == CodeDomain::Categoria)
        //: %1 is the category kept, %2 the count of evocations moved ("412 evocações").
        return tr("%n categorias mescladas em «%1»: %2", nullptr, codes)
            .arg(merge.into_after.nome, evocations);
    //: %1 is the spatiality kept, %2 the count of evocations moved ("412 evocações").
    return tr("%n espacialidades mescladas em «%1»: %2", nullptr, codes)
        .arg(merge.into_after.nome, evocations);
}

void CodebookService::remove(DbSession& session, CodeDomain domain, qint64 id) {
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        const auto stored = CodebookRepository::entry(db, domain, id);
        if (!stored)
            throw AppError(tr("o código não existe mais no projeto."));
        // Only unused codes are deleted; a used one has to be merged so that its evocations move
        // first.
        if (stored->evocacoes > 0)
            throw AppError(tr("«%1» é usado por %Ln evocações e não pode ser excluído; "
                              "mescle-o com outro código.",
                              nullptr, stored->evocacoes)
                               .arg(stored->nome));
        CodebookRepository::remove(db, domain, id);
    });
}

QList<QList<CodebookEntry>> CodebookService::duplicates(DbSession& session, CodeDomain domain) {
    const QList<CodebookEntry> codes = CodebookRepository::entries(session, domain);
    QList<QString> folded;
    for (const CodebookEntry& code : codes)
        folded << NameFolding::fold(code.nome);
    // Groups joined pairwise (union–find): a code list is a few hundred names at most.
    QList<qsizetype> parent(codes.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Path halving: each step links a node to its grandparent, shortening later lookups.
    auto root = [&](qsizetype i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    for (qsizetype i = 0; i < codes.size(); ++i)
        for (qsizetype j = i + 1; j < codes.size(); ++j)
            if (folded[i] == folded[j] || NameFolding::one_slip_apart(folded[i], folded[j]))
                parent[root(j)] = root(i);
    QHash<qsizetype, QList<CodebookEntry>> groups;
    QList<qsizetype> order;
    // Groups follow the order of their first member in codes; single-code groups are dropped
    // below.
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const qsizetype r = root(i);
        if (!groups.contains(r))
            order << r;
        groups[r] << codes[i];
    }
    QList<QList<CodebookEntry>> result;
    for (const qsizetype r : order)
        if (groups[r].size() > 1)
            result << groups[r];
    return result;
}

std::optional<QString> CodebookService::folded_match(const QStringList& names,
                                                     const QString& typed) {
    const QString name = typed.trimmed();
    const QString key = NameFolding::fold(name);
    // A name that folds to nothing, such as only spaces, gets no hint.
    if (key.isEmpty())
        return std::nullopt;
    // The coding dialog finds a name under SQLite's NOCASE, which folds ASCII letters only:
    // such a name is not new, and needs no hint.
    auto same_ascii_nocase = [](const QString& a, const QString& b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            const char16_t x = a[i].unicode(), y = b[i].unicode();
            // Only A–Z are lowered, so "Ação" and "AÇÃO" differ here and can still come back as a
            // folded match.
            auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
            if (lower(x) != lower(y))
                return false;
        }
        return true;
    };
    std::optional<QString> match;
    for (const QString& existing : names) {
        // An ASCII case-only match anywhere in names cancels the hint, even one already found;
        // otherwise the first name with the same folded key is returned.
        if (same_ascii_nocase(existing, name))
            return std::nullopt;
        if (!match && NameFolding::fold(existing) == key)
            match = existing;
    }
    return match;
}
