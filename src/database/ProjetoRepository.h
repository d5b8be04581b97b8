#pragma once

#include "database/DbSession.h"
#include "models/Projeto.h"

#include <optional>

namespace ProjetoRepository {

// Inserts the row with data_criacao set to now; returns the new key. Does not commit.
qint64 insert(DbSession& session, Projeto& projeto);
// Inserts with the creation date as given (a project brought in from another file).
qint64 insert_keeping_date(DbSession& session, Projeto& projeto);
// The row with the lowest id, if any.
std::optional<Projeto> first(DbSession& session);

} // namespace ProjetoRepository
