#pragma once

#include "database/DbSession.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// Who coded what, for projects coded by more than one researcher. The project keeps its own
// coder's name; an evocation brought in from another coder's project keeps that coder's name.
// An evocation without a name of its own is the project coder's. The two tables are made only
// when a project first gets a coder, so that a project of one researcher stays as it was.
namespace CoderRepository {

bool has_tables(DbSession& session);
// Creates the tables when missing. Does not commit.
void ensure_tables(DbSession& session);

// The project's own coder, when it has one.
std::optional<QString> project_coder(DbSession& session);
// Does not commit; creates the tables when missing.
void set_project_coder(DbSession& session, const QString& nome);

// The coder of every evocation that has one of its own, by evocation key.
QHash<qint64, QString> evocation_coders(DbSession& session);
// The coder of the evocations of one interview that have one of their own.
QHash<qint64, QString> evocation_coders_in(DbSession& session, qint64 entrevista_id);
// One evocation's own coder, when it has one.
std::optional<QString> own_coder_of(DbSession& session, qint64 evocacao_id);
// The name of one evocation's coder: its own, else the project's; nothing when neither is set.
std::optional<QString> coder_of(DbSession& session, qint64 evocacao_id);
// Does not commit. The tables must exist (ensure_tables): a merge names thousands of rows.
void set_evocation_coder(DbSession& session, qint64 evocacao_id, const QString& nome);
// The same for many evocations, a few statements for all of them. Does not commit; the tables
// must exist.
void set_evocation_coders(DbSession& session, const QList<std::pair<qint64, QString>>& coders);
// Gives every evocation without a coder of its own the name. Does not commit; the tables must
// exist.
void name_unnamed_evocations(DbSession& session, const QString& nome);

} // namespace CoderRepository
