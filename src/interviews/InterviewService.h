#pragma once

#include "database/DbSession.h"
#include "database/EntrevistaRepository.h"
#include "models/Entrevista.h"
#include "models/Evocacao.h"
#include "models/Sujeito.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <optional>

// A deleted interview, kept whole so that it can be brought back and deleted again.
struct InterviewRemoval {
    Entrevista entrevista;
    QList<Evocacao> evocacoes;     // in key order
    QHash<qint64, QString> coders; // the own coder of each evocation that has one
    QString kept_copy;             // where its file copy lies set aside; empty when nowhere
};

// The project's interviews: renamed, linked to their interviewed subject, deleted with their
// evocations and brought back. Every write is one transaction that takes the write lock before
// it reads; nothing here asks or shows. Throws AppError.
class InterviewService {
    Q_DECLARE_TR_FUNCTIONS(InterviewService)

public:
    static QList<EntrevistaRepository::Managed> list(DbSession& session);
    // The subjects an interview can be linked to, by code.
    static QList<Sujeito> subjects(DbSession& session);

    // Gives the interview a new title (trimmed, not empty); its file copy keeps its name.
    // Returns the title it had.
    static QString rename(DbSession& session, qint64 id, const QString& titulo);
    // Links the interview to its interviewed subject (none unlinks it); returns the one it had.
    static std::optional<qint64> link_subject(DbSession& session, qint64 id,
                                              std::optional<qint64> sujeito_id);

    // Deletes the interview with its evocations, after a safety copy of the project, and sets
    // its file copy aside in the project's kept folder (it stays in place when it cannot be
    // moved). The removal holds what undo needs.
    static InterviewRemoval remove(DbSession& session, const QString& project_root, qint64 id);
    // Brings the interview back with its key, its evocations with theirs and their coders, and
    // its file copy where it was (under a free name of the folder when that one is taken now).
    // Updates removal.entrevista to the row as written.
    static void restore(DbSession& session, const QString& project_root, InterviewRemoval& removal);
    // Deletes the copy set aside once the interview can no longer be brought back.
    static void drop_kept_copy(const InterviewRemoval& removal);

    // The hidden folder of the project where deleted interviews' copies wait.
    static QString kept_folder(const QString& project_root);
};
