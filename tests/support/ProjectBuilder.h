#pragma once

#include "database/DbSession.h"
#include "models/Entrevista.h"
#include "models/Projeto.h"
#include "models/Sujeito.h"
#include "models/Timestamp.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// Projects for the tests, the benchmarks and the screenshot tool, made the program's own way:
// the folder laid out as a new project's, rows written through the repositories. Steps chain:
//
//   ProjectBuilder(root).project("Estudo")
//       .subject("S01", [](Sujeito& s) { s.genero = "Feminino"; })
//       .interview(Interview("Um", text).subject("S01"))
//       .excerpt(Excerpt("Medo", "Rua").of("a praça"))
//       .commit();
//
// Every step writes into one transaction, committed by commit() (or when the builder goes
// away), so that a benchmark's million rows cost one commit. A step stated wrongly (an excerpt
// not in its text, an unknown subject) stops the program: it is the fixture that is wrong.
namespace TestSupport {

// One interview; its file names default to what an import gives ("Um.txt" in entrevistas/).
struct Interview {
    Interview(const QString& titulo, const QString& texto) : titulo(titulo), texto(texto) {}
    // The code of its subject.
    Interview& subject(const QString& codigo) { return set(sujeito, codigo); }
    // nome_arquivo_original, and caminho_relativo_arquivo when it is not entrevistas/arquivo.
    Interview& file(const QString& name, const std::optional<QString>& path = {}) {
        arquivo = name;
        caminho = path;
        return *this;
    }
    Interview& imported(const Timestamp& at) { return set(importada, at); }

    QString titulo;
    QString texto;
    QString sujeito;
    QString arquivo;
    std::optional<QString> caminho;
    std::optional<Timestamp> importada;

private:
    template <typename Field, typename Value> Interview& set(Field& field, const Value& value) {
        field = value;
        return *this;
    }
};

// One coded excerpt, as a researcher states it. Where: span() of the interview's text, or the
// first place of the selection (white space around the excerpt included) or else of the
// excerpt. The excerpt literal is the one given, or the text of the span. Codes go by name: one
// this builder added under exactly that name, else one the project has (ignoring case, as
// coding does; by the exact name after ProjectBuilder::exact_code_names()), else a new one.
struct Excerpt {
    Excerpt(const QString& categoria, const QString& espacialidade)
        : categoria(categoria), espacialidade(espacialidade) {}
    // The interview by title; none: the interview added last.
    Excerpt& in(const QString& titulo) { return set(entrevista, titulo); }
    Excerpt& in(qint64 id) { return set(entrevista_id, std::optional<qint64>(id)); }
    Excerpt& of(const QString& literal) { return set(trecho, literal); }
    Excerpt& selected(const QString& selection) { return set(selecao, selection); }
    Excerpt& span(qint64 from, qint64 to) {
        start = from;
        end = to;
        return *this;
    }
    // The code of the evocation's own subject; empty: none.
    Excerpt& subject(const QString& codigo) { return set(sujeito, codigo); }
    Excerpt& elements(const std::optional<QString>& value) { return set(elementos, value); }
    Excerpt& relation(const std::optional<QString>& value) { return set(sujeito_relacao, value); }
    Excerpt& period(const std::optional<QString>& value) { return set(periodo, value); }
    Excerpt& notes(const std::optional<QString>& value) { return set(observacoes, value); }
    // The evocation's own coder.
    Excerpt& coded_by(const QString& nome) { return set(coder, nome); }
    // Creation and edit times kept as given (none: now).
    Excerpt& times(const Timestamp& created, const Timestamp& edited) {
        criada = created;
        editada = edited;
        return *this;
    }

    QString categoria;
    QString espacialidade;
    QString entrevista;
    std::optional<qint64> entrevista_id;
    QString trecho;
    QString selecao;
    qint64 start = -1, end = -1;
    QString sujeito;
    std::optional<QString> elementos;
    std::optional<QString> sujeito_relacao;
    std::optional<QString> periodo;
    std::optional<QString> observacoes;
    QString coder;
    std::optional<Timestamp> criada;
    std::optional<Timestamp> editada;

private:
    template <typename Field, typename Value> Excerpt& set(Field& field, const Value& value) {
        field = value;
        return *this;
    }
};

// One evocation of a generated project: interview, codes and subject by their place in the
// order this builder added them, so that a million rows need no look-up by name.
struct GeneratedEvocation {
    int entrevista = 0;
    int categoria = 0;
    int espacialidade = 0;
    int sujeito = -1; // -1: none
    qint64 start = 0, end = 0;
    std::optional<QString> trecho; // none: the interview's text in [start, end)
    std::optional<QString> elementos;
    std::optional<QString> sujeito_relacao;
    std::optional<QString> periodo;
    std::optional<QString> observacoes;
};

// The generators of the benchmarks: a linear congruential sequence, the same numbers for the
// same seed on every machine. `shift` picks which bits are used.
class SeededRandom {
public:
    explicit SeededRandom(quint32 seed, int shift = 16) : seed_(seed), shift_(shift) {}
    // A number in [0, n).
    int next(int n) {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<int>((seed_ >> shift_) % static_cast<quint32>(n));
    }

private:
    quint32 seed_;
    int shift_;
};

// The line repeated and cut to exactly length characters.
QString repeated_text(const QString& line, qsizetype length);
// Sentences picked by random until length characters, cut there, after a beginning of its own.
QString transcript(const QString& beginning, const QStringList& sentences, qsizetype length,
                   SeededRandom& random);

class ProjectBuilder {
public:
    // The folder laid out as a new project (made when missing), its database opened as the
    // program opens a project: it becomes the open project.
    explicit ProjectBuilder(const QString& root);
    // Adds to a project open elsewhere.
    explicit ProjectBuilder(std::shared_ptr<DbSession> session);
    // The same on a handle the caller keeps.
    explicit ProjectBuilder(DbSession& session);
    // The folder laid out and its database given its tables only, on a handle of its own: a
    // project as an earlier version left it, without what opening adds. It is not opened.
    static ProjectBuilder without_opening(const QString& root);

    ProjectBuilder(ProjectBuilder&&) = default;
    // Commits what is pending; rolls it back when an exception leaves the scope.
    ~ProjectBuilder();

    ProjectBuilder& project(const QString& nome, const std::optional<QString>& descricao = {});
    ProjectBuilder& project(Projeto projeto);
    ProjectBuilder& subject(Sujeito sujeito);
    // A subject by its code, its attributes set by the function.
    ProjectBuilder& subject(const QString& codigo,
                            const std::function<void(Sujeito&)>& attributes = {});
    ProjectBuilder& interview(const Interview& interview);
    ProjectBuilder& category(const QString& nome, const std::optional<QString>& descricao = {});
    ProjectBuilder& spatiality(const QString& nome, const std::optional<QString>& descricao = {});
    // "Categoria 0", "Categoria 1", ...: count codes named by pattern (%1 the number).
    ProjectBuilder& categories(int count, const QString& pattern);
    ProjectBuilder& spatialities(int count, const QString& pattern);
    ProjectBuilder& excerpt(const Excerpt& excerpt);
    ProjectBuilder& excerpts(const QList<Excerpt>& excerpts);
    ProjectBuilder& evocation(const GeneratedEvocation& evocation);
    ProjectBuilder& project_coder(const QString& nome);
    // Codes named in excerpts are found by their exact name only, so that "rua" and "Rua" are
    // two codes (as a project brought in from elsewhere may have them).
    ProjectBuilder& exact_code_names();
    // A file in the project folder (a copy of a transcript in entrevistas/, ...).
    ProjectBuilder& file(const QString& relative_path, const QByteArray& bytes);
    ProjectBuilder& commit();

    const QString& root() const { return root_; }
    // The database file, empty for a project open elsewhere.
    QString database() const;
    DbSession& session() const { return *session_; }

    qint64 subject_id(const QString& codigo) const;
    qint64 interview_id(const QString& titulo) const;
    // The code of that name (found as an excerpt finds it), made when missing.
    qint64 categoria_id(const QString& nome);
    qint64 espacialidade_id(const QString& nome);
    const QList<qint64>& interview_ids() const { return interviews_; }
    const QString& text_of(int interview) const { return texts_[interview]; }
    qint64 last_evocation_id() const { return last_evocation_; }

private:
    ProjectBuilder(const QString& root, std::shared_ptr<DbSession> session);
    qint64 code_id(const QString& nome, bool categoria);

    QString root_;
    std::shared_ptr<DbSession> session_;
    QList<qint64> interviews_;
    QStringList texts_;
    QHash<QString, qint64> interview_by_title_;
    QList<qint64> categorias_, espacialidades_, sujeitos_;
    QHash<QString, qint64> categoria_by_name_, espacialidade_by_name_, sujeito_by_code_;
    qint64 last_evocation_ = 0;
    bool exact_code_names_ = false;
    int exceptions_at_start_ = std::uncaught_exceptions();
};

} // namespace TestSupport
