#pragma once

#include "database/DbSession.h"
#include "models/CodeDomain.h"
#include "models/CodebookEntry.h"

#include <QList>
#include <optional>

// The codes of one domain with what the codebook keeps about them. Coding rules and anchor
// examples live in two tables of their own (codigo_regra, codigo_exemplo), created by the first
// write that needs them: a project that never uses them keeps its tables, and older versions and
// other readers of the file are not disturbed. Reads treat missing tables as empty.
// No function commits.
namespace CodebookRepository {

QList<CodebookEntry> entries(DbSession& session, CodeDomain domain);
std::optional<CodebookEntry> entry(DbSession& session, CodeDomain domain, qint64 id);
// Another code whose name equals this one under the rule the coding dialog looks names up with.
std::optional<qint64> other_with_name(DbSession& session, CodeDomain domain, const QString& nome,
                                      qint64 except_id);

void set_name(DbSession& session, CodeDomain domain, qint64 id, const QString& nome);
// descricao, observacoes, regra and the anchors as given (nullopt clears).
void set_guide(DbSession& session, CodeDomain domain, const CodebookEntry& entry);
// Puts a deleted code back with its own key and guide (undo).
void insert_exact(DbSession& session, CodeDomain domain, const CodebookEntry& entry);
// Deletes the code and its guide; the caller makes sure no evocation uses it.
void remove(DbSession& session, CodeDomain domain, qint64 id);

QList<qint64> evocations_of(DbSession& session, CodeDomain domain, qint64 id);
void move_evocations(DbSession& session, CodeDomain domain, qint64 from_id, qint64 to_id);
void set_code_of(DbSession& session, CodeDomain domain, const QList<qint64>& evocation_ids,
                 qint64 code_id);

QList<AnchorExample> anchor_examples(DbSession& session, const QList<qint64>& evocation_ids);
// Every evocation of the code, by interview and position.
QList<AnchorExample> examples_of(DbSession& session, CodeDomain domain, qint64 id);

} // namespace CodebookRepository
