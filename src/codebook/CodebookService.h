#pragma once

#include "database/DbSession.h"
#include "models/CodeDomain.h"
#include "models/CodebookEntry.h"

#include <QCoreApplication>
#include <QList>
#include <optional>

// What a merge of codes changed, kept whole so that it can be undone and done again.
struct CodeMerge {
    CodeDomain domain = CodeDomain::Categoria;
    CodebookEntry into_before;   // the code kept, as it was
    CodebookEntry into_after;    // and as the merge left it
    QList<CodebookEntry> merged; // the codes merged into it, as they were
    QList<QList<qint64>> moved;  // the evocations of each, in the order of merged
    int moved_count() const;
};

// The codebook: the project's categories and spatialities with their definitions, coding rules
// and anchor examples, renamed, merged and deleted without losing an evocation. Every write is
// one transaction that takes the write lock before it reads; nothing here asks or shows.
class CodebookService {
    Q_DECLARE_TR_FUNCTIONS(CodebookService)

public:
    static QList<CodebookEntry> entries(DbSession& session, CodeDomain domain);
    static QList<AnchorExample> anchors(DbSession& session, const CodebookEntry& entry);
    // The code of that name: as written, else the one code that differs from it only in case.
    static std::optional<CodebookEntry> find(DbSession& session, CodeDomain domain,
                                             const QString& name);
    // Every evocation of a code, with its excerpt and interview.
    static QList<AnchorExample> evocations(DbSession& session, CodeDomain domain, qint64 id);

    // Saves the definition, notes, coding rule and anchors (empty texts are stored as none).
    static void save_guide(DbSession& session, CodeDomain domain, CodebookEntry entry);

    // Renames the code. When another code has the name already (as the coding dialog looks
    // names up), nothing changes and taken_by names it, so the caller can offer the merge.
    struct Renamed {
        std::optional<qint64> taken_by;
        QString old_name;
    };
    static Renamed rename(DbSession& session, CodeDomain domain, qint64 id, const QString& name);

    // Moves every evocation of the codes in from to into, joins their definitions, notes,
    // rules and anchors into its own, and deletes them.
    static CodeMerge merge(DbSession& session, CodeDomain domain, qint64 into,
                           const QList<qint64>& from);
    static void undo_merge(DbSession& session, const CodeMerge& merge);
    static void redo_merge(DbSession& session, const CodeMerge& merge);
    // "3 categorias mescladas em «Medo»: 412 evocações"
    static QString merge_summary(const CodeMerge& merge);

    // Deletes a code no evocation uses; a used one is refused with how many use it.
    static void remove(DbSession& session, CodeDomain domain, qint64 id);

    // Codes that are likely one code typed two ways: equal once case and accents are folded,
    // or one slip of typing apart. Groups of two or more, each in name order.
    static QList<QList<CodebookEntry>> duplicates(DbSession& session, CodeDomain domain);
    // The existing code a new name folds to, if any and if it is not the same name.
    static std::optional<QString> folded_match(const QStringList& names, const QString& typed);
};
