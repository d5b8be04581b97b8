#pragma once

#include "database/DbSession.h"
#include "models/Entrevista.h"

#include <QList>
#include <functional>
#include <optional>

namespace EntrevistaRepository {

struct ListEntry {
    qint64 id = 0;
    QString titulo;
};

// Sets data_importacao to now and inserts; returns the new key. Does not commit.
qint64 insert(DbSession& session, Entrevista& entrevista);
// Inserts with the import date as given (an interview brought in from another project).
qint64 insert_keeping_date(DbSession& session, Entrevista& entrevista);
std::optional<Entrevista> find(DbSession& session, qint64 id);
// Points the interview at another copy of its file. Does not commit.
void set_file_path(DbSession& session, qint64 id, const QString& caminho_relativo_arquivo);
// Key and caminho_relativo_arquivo of every interview.
QList<std::pair<qint64, QString>> file_paths(DbSession& session);
// Titles and keys in code-point order of the title, equal titles by key.
QList<ListEntry> list_by_title(DbSession& session);
// Key, title and extracted text of every interview, in the order of list_by_title, one
// at a time.
void for_each_text(
    DbSession& session,
    const std::function<void(qint64 id, const QString& titulo, const QString& texto)>& visit);

// What the list of interviews shows of one: title, subject, evocation count, import date.
struct Managed {
    qint64 id = 0;
    QString titulo;
    QString nome_arquivo_original;
    std::optional<qint64> sujeito_id;
    QString sujeito_codigo; // empty when none
    qint64 evocacoes = 0;
    std::optional<Timestamp> data_importacao;
};
// Every interview in the order of list_by_title.
QList<Managed> list_managed(DbSession& session);
// The interview's subject; nothing when it has none or is not there.
std::optional<qint64> subject_of(DbSession& session, qint64 id);
// Do not commit.
void set_title(DbSession& session, qint64 id, const QString& titulo);
void set_subject(DbSession& session, qint64 id, std::optional<qint64> sujeito_id);
// Writes the row exactly as given, key included. Does not commit.
void insert_exact(DbSession& session, const Entrevista& entrevista);
// Deletes the row and, with it, its evocations and their coders. Does not commit.
void remove(DbSession& session, qint64 id);
// The title of the first interview (by key) whose extracted text is exactly this one.
std::optional<QString> title_with_text(DbSession& session, const QString& texto);

} // namespace EntrevistaRepository
