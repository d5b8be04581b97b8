#pragma once

#include "coding/CodingChange.h"
#include "database/DbSession.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Brings another coder's evocations into this project: interviews paired by identical text,
// subjects by pseudonym, categories and spatialities by name (case aside), each created when
// missing. The same interview, span, category and spatiality is one coding, whoever coded it:
// this project's evocation stays, completed from the other's where its own field is empty,
// its elements united with the other's and two different notes joined (the other coder's
// after a blank line, with the coder's name); a relation subject, period or interviewed
// subject that differs keeps this project's value and is listed. Every merged evocation keeps
// its dates and its coder's name. The write lock is taken before anything of this project is
// read, the other project is read as one committed state, and a safety copy of this project
// is taken when its state has none yet; then all of it in one transaction: on any failure
// this project stays as it was. Throws AppError.
namespace EvocationMerge {

struct Summary {
    // A value this project keeps where the other coder gave a different one.
    struct Difference {
        QString entrevista; // the interview's title here
        qint64 posicao_inicial = 0;
        qint64 posicao_final = 0;
        QString field; // "Sujeito da Relação", "Período", "Sujeito Entrevistado"
        QString here;
        QString there;
        QString coder; // the other evocation's coder, when known
    };

    qint64 merged = 0;
    qint64 existing = 0;
    qint64 completed = 0;     // of those already here, the ones that took something
    qint64 without_codes = 0; // the other's evocations whose category or spatiality is missing
    QStringList unpaired;     // titles of the other project's interviews without a pair here
    QList<Difference> differences;
    std::optional<CodingChange> change; // the undo step, when asked for and anything was written

    // "312 evocações mescladas, 14 já existiam (3 completadas), 2 entrevistas sem par: A, B."
    // and, below, the values kept that differ.
    QString text() const;

    Q_DECLARE_TR_FUNCTIONS(EvocationMerge)
};

struct Options {
    // Whether the summary carries the undo step: the window keeps one, the command line has
    // no use for it, and it holds a copy of every merged evocation.
    bool undo_step = true;
};

// source: the other project, read only. A safety copy of target is taken first unless the
// newest one stands for its state (skipped when target has no file of its own). The
// interviews are merged one pair at a time: what is held at once is one interview's
// evocations here, a few thousand of the other project's read ahead on a thread of their own
// (and, with the undo step, the merged ones).
Summary merge(DbSession& target, DbSession& source, const Options& options = {});

// Test seams, called when set: on the thread reading the other project between its reads of
// the codes and of the evocations; and inside the transaction once the interviews and codes
// of both projects are read, before any evocation.
struct Seams {
    std::function<void()> between_source_reads;
    std::function<void()> after_reading;
};
Seams& seams();

} // namespace EvocationMerge
