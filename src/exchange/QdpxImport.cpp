#include "exchange/QdpxImport.h"

#include "common/AppError.h"
#include "common/BoundedQueue.h"
#include "common/BuildFolder.h"
#include "common/FileOps.h"
#include "common/ProjectFolder.h"
#include "database/CoderRepository.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "database/Schema.h"
#include "database/SujeitoRepository.h"
#include "exchange/ExchangeTime.h"
#include "exchange/QdeReader.h"
#include "exchange/SelectionPlan.h"
#include "exchange/SubjectVariables.h"
#include "formats/ZipPackage.h"
#include "importers/ImportService.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>

namespace QdpxImport {
namespace {

const QString format_name = QStringLiteral("REFI-QDA");
// A package holds a text file per source: archives of large studies have thousands.
constexpr int max_entries = 200000;
constexpr qint64 max_project_bytes = 2LL * 1024 * 1024 * 1024;
// The note Corvelo's export writes the project's description into, beside the description.
const QString description_note = QStringLiteral("Descrição do projeto");

// The names a path of the file may have in the package, or an AppError when it points
// outside it.
QStringList package_names(const QString& path, const QString& owner) {
    QString name = path;
    const bool internal = name.startsWith(QLatin1String("internal://"));
    if (internal)
        name = name.mid(11);
    else if (name.contains(QLatin1String("://")))
        throw AppError(QCoreApplication::translate("QdpxImport",
                                                   "A %1 aponta para um arquivo fora do pacote: %2")
                           .arg(owner, path));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList segments = name.split(QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
        segments.contains(QLatin1String("..")) || segments.contains(QLatin1String(".")) ||
        segments.contains(QString()))
        throw AppError(QCoreApplication::translate(
                           "QdpxImport", "A %1 aponta para um caminho que sai do pacote: %2")
                           .arg(owner, path));
    QStringList names;
    if (!internal)
        names << name;
    names << QStringLiteral("Sources/") + name << QStringLiteral("sources/") + name;
    return names;
}

QString read_text(ZipPackage& package, const QString& path, const QString& owner,
                  bool keep_byte_order_mark) {
    for (const QString& name : package_names(path, owner)) {
        QByteArray bytes;
        const bool found = package.stream_part(
            name, ImportService::max_txt_bytes,
            [&bytes](const char* data, qint64 size) { bytes.append(data, size); });
        if (!found)
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInvalidToNull);
        QString text = utf8(bytes);
        if (utf8.hasError())
            throw AppError(
                QCoreApplication::translate("QdpxImport", "O texto da %1 não está em UTF-8 válido.")
                    .arg(owner));
        if (!keep_byte_order_mark && text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    throw AppError(
        QCoreApplication::translate("QdpxImport", "O arquivo de texto da %1 não está no pacote: %2")
            .arg(owner, path));
}

// What a file name may not hold, and a name of its own when nothing is left.
QString file_name_for(const QString& title, int index) {
    QString name = title;
    name.remove(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")));
    name = TextRules::trimmed(name).left(120);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("fonte_%1").arg(index + 1);
    return name + QStringLiteral(".txt");
}

void write_file(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        FileOps::write_all(file.handle(), bytes.constData(), bytes.size()) != 0)
        throw AppError(QStringLiteral("%1: %2").arg(path, file.errorString()));
}

// Where the file's users' names are coders' names: every user but the one Corvelo writes for
// work that has no coder of its own, which other programs carry on from Corvelo's files.
QHash<QUuid, QString> coder_names(const Qde::Project& project) {
    QHash<QUuid, QString> coders;
    for (auto it = project.users.constBegin(); it != project.users.constEnd(); ++it) {
        const QString name = TextRules::trimmed(*it);
        if (!name.isEmpty() && name != QLatin1String("Corvelo"))
            coders.insert(it.key(), name);
    }
    return coders;
}

// The subjects of the cases, with what was left out of their values.
struct Subjects {
    QList<Sujeito> rows;           // by case
    QStringList unknown_variables; // names of variables of no field
    qint64 bad_numbers = 0;        // values of integer fields that are not integers
};

Subjects subjects_of(const Qde::Project& project) {
    Subjects subjects;
    QList<const SubjectVariables::Field*> field_of;
    for (const Qde::Variable& variable : project.variables) {
        field_of.append(SubjectVariables::find(variable.name));
        if (!field_of.back())
            subjects.unknown_variables << variable.name;
    }
    QSet<QString> codes;
    for (int c = 0; c < project.cases.size(); ++c) {
        const Qde::Case& source = project.cases[c];
        Sujeito s;
        const QString name = TextRules::trimmed(source.name);
        s.codigo_pseudonimo = name.isEmpty() ? QStringLiteral("Caso %1").arg(c + 1) : name;
        for (int n = 2; codes.contains(s.codigo_pseudonimo); ++n)
            s.codigo_pseudonimo = QStringLiteral("%1 (%2)").arg(name).arg(n);
        codes.insert(s.codigo_pseudonimo);
        for (const auto& [variable, value] : source.values) {
            const SubjectVariables::Field* field = field_of[variable];
            if (!field || value.isEmpty())
                continue;
            if (field->text) {
                s.*field->text = value;
            } else {
                bool ok = false;
                const qint64 number = TextRules::trimmed(value).toLongLong(&ok);
                if (ok)
                    s.*field->number = number;
                else
                    ++subjects.bad_numbers;
            }
        }
        subjects.rows.append(s);
    }
    return subjects;
}

// The project's notes as its methodological notes, the description's copy aside.
std::optional<QString> project_notes(const Qde::Project& project) {
    QStringList texts;
    for (const QUuid& guid : project.project_note_refs) {
        const Qde::Note& note = project.notes[guid];
        if (note.text.isEmpty() ||
            (note.name == description_note && note.text == project.description))
            continue;
        if (!texts.contains(note.text))
            texts << note.text;
    }
    if (texts.isEmpty())
        return std::nullopt;
    return texts.join(QStringLiteral("\n\n"));
}

void left_out_of(const Qde::Project& project, const SelectionPlan::Totals& plan,
                 const Subjects& subjects, Summary& summary) {
    const Qde::LeftOut& l = project.left_out;
    const QList<std::pair<qint64, const char*>> left = {
        {l.other_sources,
         QT_TRANSLATE_NOOP("QdpxImport",
                           "%1 fonte(s) que não são texto (imagem, PDF, áudio ou vídeo)")},
        {l.other_selections,
         QT_TRANSLATE_NOOP("QdpxImport", "%1 seleção(ões) que não são de texto (gráficas, de PDF, "
                                         "de áudio ou de vídeo)")},
        {l.source_codings,
         QT_TRANSLATE_NOOP("QdpxImport", "%1 codificação(ões) de uma fonte inteira")},
        {plan.without_pair,
         QT_TRANSLATE_NOOP("QdpxImport", "%1 seleção(ões) sem categoria nem espacialidade")},
        {plan.incomplete_left,
         QT_TRANSLATE_NOOP("QdpxImport", "%1 seleção(ões) com categoria sem espacialidade (ou o "
                                         "contrário)")},
        {plan.empty, QT_TRANSLATE_NOOP("QdpxImport", "%1 seleção(ões) vazia(s)")},
        {l.sets, QT_TRANSLATE_NOOP("QdpxImport", "%1 conjunto(s)")},
        {l.links, QT_TRANSLATE_NOOP("QdpxImport", "%1 vínculo(s)")},
        {l.graphs, QT_TRANSLATE_NOOP("QdpxImport", "%1 grafo(s)")},
        {subjects.bad_numbers,
         QT_TRANSLATE_NOOP("QdpxImport", "%1 valor(es) não numérico(s) de campos numéricos")},
    };
    for (const auto& [count, what] : left)
        if (count > 0)
            summary.left_out << QCoreApplication::translate("QdpxImport", what).arg(count);
    if (!subjects.unknown_variables.isEmpty())
        summary.left_out << QCoreApplication::translate(
                                "QdpxImport", "variáveis sem campo no cadastro de sujeitos: %1")
                                .arg(subjects.unknown_variables.join(QStringLiteral(", ")));
}

// What a project written by Corvelo would hold that this file does not: said, not made up.
void missing_from(const Qde::Project& project, const SelectionPlan::Totals& plan,
                  Summary& summary) {
    // Corvelo writes a link for every subject of an interview or evocation; a file another
    // program wrote (from Corvelo's, perhaps) may have dropped them all.
    const bool linked =
        std::any_of(project.cases.begin(), project.cases.end(), [](const Qde::Case& c) {
            return !c.source_refs.isEmpty() || !c.selection_refs.isEmpty();
        });
    if (!project.from_corvelo() && !project.cases.isEmpty() && !linked)
        summary.missing << QCoreApplication::translate(
                               "QdpxImport", "ligações de sujeitos: nenhum dos %1 caso(s) cita uma "
                                             "fonte ou um trecho, e as entrevistas e evocações "
                                             "ficam sem sujeito")
                               .arg(project.cases.size());
    if (plan.without_edited > 0)
        summary.missing << QCoreApplication::translate(
                               "QdpxImport",
                               "data de edição em %1 evocação(ões): fica a de criação")
                               .arg(plan.without_edited);
    if (plan.without_created > 0)
        summary.missing << QCoreApplication::translate(
                               "QdpxImport", "data de criação em %1 evocação(ões): fica vazia")
                               .arg(plan.without_created);
}

// The row of a planned evocation, its excerpt taken from its source's text.
Evocacao row_of(const SelectionPlan::Evocation& planned, const QString& text, qint64 entrevista_id,
                const QList<qint64>& sujeito_id, qint64 categoria_id, qint64 espacialidade_id) {
    Evocacao ev;
    ev.entrevista_id = entrevista_id;
    if (planned.subject >= 0)
        ev.sujeito_id = sujeito_id[planned.subject];
    ev.categoria_id = categoria_id;
    ev.espacialidade_id = espacialidade_id;
    // The span may begin or end on white space, which the excerpt leaves out as coding does.
    ev.trecho_literal = TextRules::excerpt_of(text.mid(planned.start, planned.end - planned.start));
    ev.posicao_inicial = planned.start;
    ev.posicao_final = planned.end;
    ev.elementos = planned.elementos;
    ev.sujeito_relacao = planned.sujeito_relacao;
    ev.periodo = planned.periodo;
    ev.observacoes_analiticas = planned.notas;
    ev.data_criacao = planned.created;
    ev.data_edicao = planned.edited ? planned.edited : planned.created;
    return ev;
}

// Every source's text, read before anything is written: a package that cannot be read whole
// leaves no folder at all.
QList<QString> source_texts(const Opened& opened) {
    const Qde::Project& project = opened.project;
    const bool keep_marks = project.from_corvelo();
    QList<QString> texts;
    ZipPackage package(opened.path, format_name, max_entries);
    for (const Qde::TextSource& source : project.sources) {
        const QString owner = QCoreApplication::translate("QdpxImport", "fonte \"%1\" (%2)")
                                  .arg(source.name, source.guid);
        if (!source.plain_text_path.isEmpty())
            texts.append(read_text(package, source.plain_text_path, owner, keep_marks));
        else if (source.inline_text)
            texts.append(*source.inline_text);
        else
            throw AppError(
                QCoreApplication::translate("QdpxImport", "A fonte \"%1\" (%2) não tem texto.")
                    .arg(source.name, source.guid));
    }
    return texts;
}

void write_project_row(DbSession& s, const Qde::Project& project, const QString& name,
                       ExchangeTime& times, const Timestamp& now) {
    Projeto projeto;
    projeto.nome = name;
    if (!project.description.isEmpty())
        projeto.descricao = project.description;
    projeto.observacoes_metodologicas = project_notes(project);
    projeto.data_criacao = times.local(project.created).value_or(now);
    ProjetoRepository::insert_keeping_date(s, projeto);
}

// Categories and spatialities by name, each written at its first use.
class CodeKeys {
public:
    explicit CodeKeys(DbSession& s) : s_(s) {}
    qint64 categoria(const QString& nome) {
        if (const auto found = categoria_id_.constFind(nome); found != categoria_id_.constEnd())
            return *found;
        CategoriaDiscursiva c;
        c.nome = nome;
        return *categoria_id_.insert(nome, CategoriaRepository::insert(s_, c));
    }
    qint64 espacialidade(const QString& nome) {
        if (const auto found = espacialidade_id_.constFind(nome);
            found != espacialidade_id_.constEnd())
            return *found;
        EspacialidadeDiscursiva e;
        e.nome = nome;
        return *espacialidade_id_.insert(nome, EspacialidadeRepository::insert(s_, e));
    }
    qint64 categorias() const { return categoria_id_.size(); }
    qint64 espacialidades() const { return espacialidade_id_.size(); }

private:
    DbSession& s_;
    QHash<QString, qint64> categoria_id_, espacialidade_id_;
};

// The subjects' keys by case, and the subject of each source a case names.
struct SubjectKeys {
    QList<qint64> by_case;
    QHash<QString, qint64> of_source;
};

SubjectKeys write_subjects(DbSession& s, const Qde::Project& project, const Subjects& subjects) {
    SubjectKeys keys;
    for (Sujeito sujeito : subjects.rows)
        keys.by_case.append(SujeitoRepository::insert(s, sujeito));
    for (int c = 0; c < project.cases.size(); ++c)
        for (const QString& source : project.cases[c].source_refs)
            if (!keys.of_source.contains(source))
                keys.of_source.insert(source, keys.by_case[c]);
    return keys;
}

// The interviews, each text copied to entrevistas/; their keys by source.
QList<qint64> write_interviews(DbSession& s, const Qde::Project& project,
                               const QList<QString>& texts, const QDir& root,
                               const QHash<QString, qint64>& subject_of_source, ExchangeTime& times,
                               const Timestamp& now) {
    QList<qint64> entrevista_id;
    const QString interviews = root.filePath(QStringLiteral("entrevistas"));
    for (int i = 0; i < project.sources.size(); ++i) {
        const Qde::TextSource& source = project.sources[i];
        Entrevista e;
        e.titulo = TextRules::trimmed(source.name);
        if (e.titulo.isEmpty())
            e.titulo = QStringLiteral("Fonte %1").arg(i + 1);
        e.nome_arquivo_original =
            ImportService::free_copy_name(interviews, file_name_for(e.titulo, i));
        e.caminho_relativo_arquivo =
            QStringLiteral("entrevistas") + QDir::separator() + e.nome_arquivo_original;
        write_file(QDir(interviews).filePath(e.nome_arquivo_original), texts[i]);
        e.texto_extraido = texts[i];
        e.data_importacao = times.local(source.created).value_or(now);
        if (subject_of_source.contains(source.guid))
            e.sujeito_id = subject_of_source.value(source.guid);
        entrevista_id.append(EntrevistaRepository::insert_keeping_date(s, e));
    }
    return entrevista_id;
}

// The coders' names: the project's creating user as the project's coder, any other user as
// the coder of the evocations made; the tables made when the first name is kept.
class CoderNames {
public:
    CoderNames(DbSession& s, const Qde::Project& project) : s_(s), names_(coder_names(project)) {
        if (names_.contains(project.creating_user)) {
            project_coder_ = names_.value(project.creating_user);
            keep_tables();
            CoderRepository::set_project_coder(s_, *project_coder_);
        }
    }
    void set_evocation_coder(qint64 evocacao_id, const QUuid& user) {
        const QString coder = names_.value(user);
        if (coder.isEmpty() || coder == project_coder_)
            return;
        keep_tables();
        CoderRepository::set_evocation_coder(s_, evocacao_id, coder);
    }

private:
    void keep_tables() {
        if (!tables_)
            CoderRepository::ensure_tables(s_);
        tables_ = true;
    }
    DbSession& s_;
    const QHash<QUuid, QString> names_;
    std::optional<QString> project_coder_;
    bool tables_ = false;
};

// The evocations of one source as planned, with their rows but for the keys of their category
// and spatiality, which are written on the writing thread at their first use.
struct PlannedSource {
    QList<SelectionPlan::Evocation> planned;
    QList<Evocacao> rows;
};

// Each source is planned, and its rows made, on a thread of its own while the evocations of the
// one before are written here, in batches: the plan of a large file is never held whole.
// Returns the number of evocations written.
qint64 write_evocations(DbSession& s, const Qde::Project& project, const QList<QString>& texts,
                        SelectionPlan::Planner& planner, const QList<qint64>& entrevista_id,
                        const QList<qint64>& sujeito_id, CodeKeys& codes, CoderNames& coders,
                        const Progress& progress) {
    qint64 selections = 0, done = 0, written = 0;
    for (const Qde::TextSource& source : project.sources)
        selections += source.selection_count;
    constexpr qsizetype batch = 5000;
    int source = 0;
    const auto write = [&](PlannedSource of) {
        const QList<SelectionPlan::Evocation>& planned = of.planned;
        for (qsizetype first = 0; first < planned.size(); first += batch) {
            const qsizetype end = std::min(planned.size(), first + batch);
            QList<Evocacao> rows;
            rows.reserve(end - first);
            for (qsizetype i = first; i < end; ++i) {
                rows.append(std::move(of.rows[i]));
                rows.back().categoria_id = codes.categoria(planned[i].categoria);
                rows.back().espacialidade_id = codes.espacialidade(planned[i].espacialidade);
            }
            EvocacaoRepository::insert_many_keeping_times(s, rows);
            for (qsizetype i = first; i < end; ++i)
                coders.set_evocation_coder(rows[i - first].id, planned[i].coder);
            const qint64 of_source = project.sources[source].selection_count;
            if (progress && !progress(done + of_source * end / planned.size(), selections))
                throw AppError(QCoreApplication::translate("QdpxImport", "Importação cancelada."));
        }
        written += planned.size();
        done += project.sources[source].selection_count;
        ++source;
    };
    pipe_through_thread<PlannedSource>(
        2,
        [&](const auto& put) {
            // Both threads only read texts and the keys of interviews and subjects.
            for (int i = 0; i < project.sources.size(); ++i) {
                PlannedSource of{planner.source(i, texts.at(i)), {}};
                of.rows.reserve(of.planned.size());
                for (const SelectionPlan::Evocation& planned : of.planned)
                    of.rows.append(
                        row_of(planned, texts.at(i), entrevista_id[i], sujeito_id, 0, 0));
                if (!put(std::move(of)))
                    return;
            }
        },
        write);
    if (progress && !progress(done, selections))
        throw AppError(QCoreApplication::translate("QdpxImport", "Importação cancelada."));
    return written;
}

// What the plan did that the researcher should know.
void note_the_plan(const SelectionPlan::Totals& plan, const CodeMapping& mapping,
                   Summary& summary) {
    if (plan.joined > 0)
        summary.notes << QCoreApplication::translate(
                             "QdpxImport", "%1 seleção(ões) do mesmo trecho juntada(s) numa só")
                             .arg(plan.joined);
    if (plan.extra_pairs > 0)
        summary.notes << QCoreApplication::translate(
                             "QdpxImport", "%1 evocação(ões) a mais, de seleções com mais de uma "
                                           "categoria ou espacialidade (uma por par)")
                             .arg(plan.extra_pairs);
    if (plan.incomplete > 0 && mapping.missing_value)
        summary.notes << QCoreApplication::translate(
                             "QdpxImport",
                             "%1 seleção(ões) com só um dos dois códigos completada(s) "
                             "com \"%2\"")
                             .arg(plan.incomplete)
                             .arg(*mapping.missing_value);
}

} // namespace

Opened open(const QString& qdpx_path) {
    ZipPackage package(qdpx_path, format_name, max_entries);
    Opened opened;
    opened.path = qdpx_path;
    // Inflated on one thread and parsed on another while the model is built on this one.
    opened.project = QdeReader::read([&package](const SaxRelay::Feed& feed) {
        if (!package.stream_part_ahead(QStringLiteral("project.qde"), max_project_bytes, feed))
            throw AppError(
                QCoreApplication::translate("QdpxImport", "o pacote não contém project.qde"));
    });
    // Notes kept as files of the package are read with the project: they are small.
    for (Qde::Note& note : opened.project.notes)
        if (!note.plain_text_path.isEmpty() && note.text.isEmpty())
            note.text = read_text(package, note.plain_text_path,
                                  QCoreApplication::translate("QdpxImport", "nota \"%1\" (%2)")
                                      .arg(note.name, note.guid.toString(QUuid::WithoutBraces)),
                                  opened.project.from_corvelo());
    opened.corvelo_mapping = CodeMapping::by_corvelo_groups(opened.project);
    return opened;
}

Summary create_project(const Opened& opened, const CodeMapping& mapping, const QString& folder,
                       const Progress& progress) {
    const QString destination = QFileInfo(folder).absoluteFilePath();
    BuildFolder::require_free(destination);
    const Qde::Project& project = opened.project;
    const QList<QString> texts = source_texts(opened);
    SelectionPlan::Planner planner(project, mapping);
    const SelectionPlan::Totals& plan = planner.totals();
    const Subjects subjects = subjects_of(project);

    Summary summary;
    summary.project_name = TextRules::trimmed(project.name);
    if (summary.project_name.isEmpty())
        summary.project_name = QFileInfo(opened.path).completeBaseName();

    FileOps::make_path(QFileInfo(destination).absolutePath());
    BuildFolder build(destination);
    const QString database = ProjectFolder::make_layout(build.path());
    auto db = DbSession::open(database, DbAccess::ReadWrite);
    db->write_without_journal(); // a failure removes the folder
    Schema::create_missing_tables(*db);
    ExchangeTime times;
    const Timestamp now = Timestamp::now(); // for what has no date of its own
    db->commit_work([&](DbSession& s) {
        write_project_row(s, project, summary.project_name, times, now);
        // The mapping's names in the code tree's order; a name no code gives (the value of a
        // missing half) once an evocation uses it.
        CodeKeys codes(s);
        for (const QString& nome : plan.categorias)
            codes.categoria(nome);
        for (const QString& nome : plan.espacialidades)
            codes.espacialidade(nome);
        const SubjectKeys subject_keys = write_subjects(s, project, subjects);
        const QList<qint64> entrevista_id = write_interviews(s, project, texts, QDir(build.path()),
                                                             subject_keys.of_source, times, now);
        CoderNames coders(s, project);
        summary.evocations = write_evocations(s, project, texts, planner, entrevista_id,
                                              subject_keys.by_case, codes, coders, progress);
        summary.categorias = codes.categorias();
        summary.espacialidades = codes.espacialidades();
    });
    db->release();
    build.move_to(destination);

    summary.database_path =
        QDir(destination).filePath(QLatin1String(ProjectFolder::database_file_name));
    summary.interviews = project.sources.size();
    summary.subjects = subjects.rows.size();
    for (const Qde::Code& code : project.codes)
        ++(code.codable ? summary.codes : summary.group_codes);
    note_the_plan(plan, mapping, summary);
    left_out_of(project, plan, subjects, summary);
    missing_from(project, plan, summary);
    return summary;
}

QString summary_text(const Summary& summary) {
    QString text = QCoreApplication::translate(
                       "QdpxImport", "Projeto importado: %1\nEntrevistas: %2\nEvocações: %3\n"
                                     "Sujeitos: %4\nCategorias: %5\nEspacialidades: %6\n"
                                     "Códigos do arquivo: %7\nGrupos de códigos: %8")
                       .arg(summary.project_name)
                       .arg(summary.interviews)
                       .arg(summary.evocations)
                       .arg(summary.subjects)
                       .arg(summary.categorias)
                       .arg(summary.espacialidades)
                       .arg(summary.codes)
                       .arg(summary.group_codes);
    if (!summary.notes.isEmpty())
        text += QStringLiteral("\n\n") + QCoreApplication::translate("QdpxImport", "Observações:") +
                QStringLiteral("\n- ") + summary.notes.join(QStringLiteral("\n- "));
    if (!summary.left_out.isEmpty())
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("QdpxImport", "Deixado de fora:") +
                QStringLiteral("\n- ") + summary.left_out.join(QStringLiteral("\n- "));
    if (!summary.missing.isEmpty())
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("QdpxImport", "O arquivo não traz:") +
                QStringLiteral("\n- ") + summary.missing.join(QStringLiteral("\n- "));
    return text;
}

} // namespace QdpxImport
