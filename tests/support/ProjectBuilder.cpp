#include "support/ProjectBuilder.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/Schema.h"
#include "database/SujeitoRepository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace TestSupport {

namespace {

// A fixture stated wrongly is no test of anything: stop with what is wrong.
[[noreturn]] void wrong(const QString& what) {
    qFatal("ProjectBuilder: %s", qPrintable(what));
}

} // namespace

QString repeated_text(const QString& line, qsizetype length) {
    return line.repeated(length / line.size() + 1).left(length);
}

QString transcript(const QString& beginning, const QStringList& sentences, qsizetype length,
                   SeededRandom& random) {
    QString text = beginning;
    while (text.size() < length)
        text += sentences[random.next(static_cast<int>(sentences.size()))];
    text.truncate(length);
    return text;
}

ProjectBuilder::ProjectBuilder(const QString& root, std::shared_ptr<DbSession> session)
    : root_(root), session_(std::move(session)) {}

ProjectBuilder::ProjectBuilder(const QString& root) : root_(root) {
    DatabaseManager::get_instance().initialize_db(ProjectFolder::make_layout(root));
    session_ = DatabaseManager::get_instance().get_session();
}

ProjectBuilder::ProjectBuilder(std::shared_ptr<DbSession> session)
    : ProjectBuilder(QString(), std::move(session)) {}

ProjectBuilder::ProjectBuilder(DbSession& session)
    : ProjectBuilder(QString(), std::shared_ptr<DbSession>(&session, [](DbSession*) {})) {}

ProjectBuilder ProjectBuilder::without_opening(const QString& root) {
    const QString database = ProjectFolder::make_layout(root);
    QFile::remove(database);
    auto session = DbSession::open(database, DbAccess::ReadWrite);
    Schema::create_missing_tables(*session);
    return ProjectBuilder(root, std::move(session));
}

ProjectBuilder::~ProjectBuilder() {
    if (!session_ || !session_->in_transaction())
        return;
    try {
        if (std::uncaught_exceptions() > exceptions_at_start_) {
            session_->rollback();
            return;
        }
        session_->commit();
    } catch (const AppError& error) {
        qWarning("ProjectBuilder: the project was not committed: %s", qPrintable(error.message()));
    }
}

QString ProjectBuilder::database() const {
    return root_.isEmpty() ? QString()
                           : QDir(root_).filePath(QLatin1String(ProjectFolder::database_file_name));
}

ProjectBuilder& ProjectBuilder::project(const QString& nome,
                                        const std::optional<QString>& descricao) {
    Projeto projeto;
    projeto.nome = nome;
    projeto.descricao = descricao;
    return project(std::move(projeto));
}

ProjectBuilder& ProjectBuilder::project(Projeto projeto) {
    if (projeto.data_criacao)
        ProjetoRepository::insert_keeping_date(*session_, projeto);
    else
        ProjetoRepository::insert(*session_, projeto);
    return *this;
}

ProjectBuilder& ProjectBuilder::subject(Sujeito sujeito) {
    SujeitoRepository::insert(*session_, sujeito);
    sujeitos_ << sujeito.id;
    sujeito_by_code_.insert(sujeito.codigo_pseudonimo, sujeito.id);
    return *this;
}

ProjectBuilder& ProjectBuilder::subject(const QString& codigo,
                                        const std::function<void(Sujeito&)>& attributes) {
    Sujeito sujeito;
    sujeito.codigo_pseudonimo = codigo;
    if (attributes)
        attributes(sujeito);
    return subject(std::move(sujeito));
}

ProjectBuilder& ProjectBuilder::interview(const Interview& interview) {
    Entrevista e;
    e.titulo = interview.titulo;
    e.texto_extraido = interview.texto;
    e.nome_arquivo_original =
        interview.arquivo.isEmpty() ? interview.titulo + QStringLiteral(".txt") : interview.arquivo;
    e.caminho_relativo_arquivo =
        interview.caminho.value_or(QStringLiteral("entrevistas/") + e.nome_arquivo_original);
    if (!interview.sujeito.isEmpty())
        e.sujeito_id = subject_id(interview.sujeito);
    e.data_importacao = interview.importada;
    if (e.data_importacao)
        EntrevistaRepository::insert_keeping_date(*session_, e);
    else
        EntrevistaRepository::insert(*session_, e);
    interviews_ << e.id;
    texts_ << e.texto_extraido;
    interview_by_title_.insert(e.titulo, e.id);
    return *this;
}

ProjectBuilder& ProjectBuilder::category(const QString& nome,
                                         const std::optional<QString>& descricao) {
    CategoriaDiscursiva c;
    c.nome = nome;
    c.descricao = descricao;
    categorias_ << CategoriaRepository::insert(*session_, c);
    categoria_by_name_.insert(nome, c.id);
    return *this;
}

ProjectBuilder& ProjectBuilder::spatiality(const QString& nome,
                                           const std::optional<QString>& descricao) {
    EspacialidadeDiscursiva e;
    e.nome = nome;
    e.descricao = descricao;
    espacialidades_ << EspacialidadeRepository::insert(*session_, e);
    espacialidade_by_name_.insert(nome, e.id);
    return *this;
}

ProjectBuilder& ProjectBuilder::categories(int count, const QString& pattern) {
    for (int i = 0; i < count; ++i)
        category(pattern.arg(i));
    return *this;
}

ProjectBuilder& ProjectBuilder::spatialities(int count, const QString& pattern) {
    for (int i = 0; i < count; ++i)
        spatiality(pattern.arg(i));
    return *this;
}

qint64 ProjectBuilder::code_id(const QString& nome, bool categoria) {
    if (nome.isEmpty())
        wrong(QStringLiteral("an excerpt without a category or spatiality"));
    auto& added = categoria ? categoria_by_name_ : espacialidade_by_name_;
    if (const auto it = added.constFind(nome); it != added.constEnd())
        return *it;
    std::optional<qint64> found;
    if (exact_code_names_) {
        const QHash<qint64, QString> names = categoria
                                                 ? CategoriaRepository::names_by_id(*session_)
                                                 : EspacialidadeRepository::names_by_id(*session_);
        for (auto it = names.constBegin(); it != names.constEnd(); ++it)
            if (it.value() == nome && (!found || it.key() < *found))
                found = it.key();
    } else if (categoria) {
        if (const auto c = CategoriaRepository::find_nocase(*session_, nome))
            found = c->id;
    } else if (const auto e = EspacialidadeRepository::find_nocase(*session_, nome)) {
        found = e->id;
    }
    if (found)
        return *found;
    if (categoria)
        category(nome);
    else
        spatiality(nome);
    return added.value(nome);
}

qint64 ProjectBuilder::categoria_id(const QString& nome) {
    return code_id(nome, true);
}

qint64 ProjectBuilder::espacialidade_id(const QString& nome) {
    return code_id(nome, false);
}

qint64 ProjectBuilder::subject_id(const QString& codigo) const {
    if (const auto it = sujeito_by_code_.constFind(codigo); it != sujeito_by_code_.constEnd())
        return *it;
    if (const auto found = SujeitoRepository::find_by_code(*session_, codigo))
        return found->id;
    wrong(QStringLiteral("no subject %1").arg(codigo));
}

qint64 ProjectBuilder::interview_id(const QString& titulo) const {
    if (const auto it = interview_by_title_.constFind(titulo); it != interview_by_title_.constEnd())
        return *it;
    for (const auto& entry : EntrevistaRepository::list_by_title(*session_))
        if (entry.titulo == titulo)
            return entry.id;
    wrong(QStringLiteral("no interview %1").arg(titulo));
}

ProjectBuilder& ProjectBuilder::excerpt(const Excerpt& x) {
    Evocacao ev;
    QString text;
    if (x.entrevista_id) {
        ev.entrevista_id = *x.entrevista_id;
        const auto found = EntrevistaRepository::find(*session_, ev.entrevista_id);
        text = found ? found->texto_extraido : QString();
    } else if (x.entrevista.isEmpty()) {
        if (interviews_.isEmpty())
            wrong(QStringLiteral("an excerpt before any interview"));
        ev.entrevista_id = interviews_.last();
        text = texts_.last();
    } else {
        ev.entrevista_id = interview_id(x.entrevista);
        const auto found = EntrevistaRepository::find(*session_, ev.entrevista_id);
        text = found ? found->texto_extraido : QString();
    }
    if (x.start >= 0) {
        ev.posicao_inicial = x.start;
        ev.posicao_final = x.end;
        ev.trecho_literal = x.trecho.isEmpty() ? text.mid(x.start, x.end - x.start) : x.trecho;
    } else {
        const QString selected = x.selecao.isEmpty() ? x.trecho : x.selecao;
        const qsizetype at = text.indexOf(selected);
        if (selected.isEmpty() || at < 0 || !selected.contains(x.trecho))
            wrong(QStringLiteral("\"%1\" is not in the text").arg(selected));
        ev.posicao_inicial = at;
        ev.posicao_final = at + selected.size();
        ev.trecho_literal = x.trecho;
    }
    ev.categoria_id = code_id(x.categoria, true);
    ev.espacialidade_id = code_id(x.espacialidade, false);
    if (!x.sujeito.isEmpty())
        ev.sujeito_id = subject_id(x.sujeito);
    ev.elementos = x.elementos;
    ev.sujeito_relacao = x.sujeito_relacao;
    ev.periodo = x.periodo;
    ev.observacoes_analiticas = x.observacoes;
    if (x.criada || x.editada) {
        ev.data_criacao = x.criada.value_or(x.editada.value_or(Timestamp::now()));
        ev.data_edicao = x.editada.value_or(*ev.data_criacao);
        EvocacaoRepository::insert_keeping_times(*session_, ev);
    } else {
        EvocacaoRepository::insert(*session_, ev);
    }
    last_evocation_ = ev.id;
    if (!x.coder.isEmpty()) {
        CoderRepository::ensure_tables(*session_);
        CoderRepository::set_evocation_coder(*session_, ev.id, x.coder);
    }
    return *this;
}

ProjectBuilder& ProjectBuilder::excerpts(const QList<Excerpt>& excerpts) {
    for (const Excerpt& x : excerpts)
        excerpt(x);
    return *this;
}

ProjectBuilder& ProjectBuilder::evocation(const GeneratedEvocation& g) {
    Evocacao ev;
    ev.entrevista_id = interviews_[g.entrevista];
    ev.categoria_id = categorias_[g.categoria];
    ev.espacialidade_id = espacialidades_[g.espacialidade];
    if (g.sujeito >= 0)
        ev.sujeito_id = sujeitos_[g.sujeito];
    ev.posicao_inicial = g.start;
    ev.posicao_final = g.end;
    ev.trecho_literal = g.trecho ? *g.trecho : texts_[g.entrevista].mid(g.start, g.end - g.start);
    ev.elementos = g.elementos;
    ev.sujeito_relacao = g.sujeito_relacao;
    ev.periodo = g.periodo;
    ev.observacoes_analiticas = g.observacoes;
    last_evocation_ = EvocacaoRepository::insert(*session_, ev);
    return *this;
}

ProjectBuilder& ProjectBuilder::project_coder(const QString& nome) {
    CoderRepository::set_project_coder(*session_, nome);
    return *this;
}

ProjectBuilder& ProjectBuilder::exact_code_names() {
    exact_code_names_ = true;
    return *this;
}

ProjectBuilder& ProjectBuilder::file(const QString& relative_path, const QByteArray& bytes) {
    const QString path = QDir(root_).filePath(relative_path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        wrong(QStringLiteral("cannot write %1").arg(path));
    return *this;
}

ProjectBuilder& ProjectBuilder::commit() {
    if (session_->in_transaction())
        session_->commit();
    return *this;
}

} // namespace TestSupport
