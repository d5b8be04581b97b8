#pragma once

#include "database/DbSession.h"
#include "models/Sujeito.h"

#include <QList>
#include <optional>

namespace SujeitoRepository {

// None of these commit: the command that calls them does.
qint64 insert(DbSession& session, Sujeito& sujeito);
void update(DbSession& session, const Sujeito& sujeito);
// Puts a row back with its own key (undo and redo).
void insert_exact(DbSession& session, const Sujeito& sujeito);
// Deletes the subject unless an evocation or an interview refers to it.
void remove_if_unused(DbSession& session, qint64 id);
std::optional<Sujeito> find(DbSession& session, qint64 id);
// Exact, case-sensitive match.
std::optional<Sujeito> find_by_code(DbSession& session, const QString& codigo);
// All subjects in code-point order of codigo_pseudonimo.
QList<Sujeito> all_by_code(DbSession& session);
// Deletes the subject's evocations in every interview, unlinks its interviews,
// then deletes the subject.
void remove(DbSession& session, qint64 id);

} // namespace SujeitoRepository
