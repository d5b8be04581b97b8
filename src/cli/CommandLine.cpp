#include "cli/CommandLine.h"

#include "analysis/Crosstab.h"
#include "analysis/ExcerptReport.h"
#include "backup/BackupService.h"
#include "charts/ReportService.h"
#include "codebook/CodebookDocument.h"
#include "codebook/CodebookService.h"
#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/Language.h"
#include "common/ProjectFolder.h"
#include "common/ThemeSettings.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "database/MaintenanceQueries.h"
#include "database/ProjetoRepository.h"
#include "exchange/QdcCodebook.h"
#include "exchange/QdpxExport.h"
#include "exchange/QdpxImport.h"
#include "exporters/ExportService.h"
#include "importers/ImportService.h"
#include "models/EvocationFilter.h"
#include "team/CoderCopy.h"
#include "team/CodingComparison.h"
#include "team/ComparisonReport.h"
#include "team/EvocationMerge.h"
#include "theme/ChartPalette.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

namespace CommandLine {
namespace {

const QString database_file = QStringLiteral("projeto.tavessa");

void out(const QString& text) {
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
}

void err(const QString& text) {
    std::fprintf(stderr, "corvelo: %s\n", text.toUtf8().constData());
}

struct Failure {
    ExitCode code;
    QString message;
};

struct Command {
    QString name;
    QString summary;
    QStringList positional; // names shown in the usage line
    QString positional_help;
    bool writes = false;
    std::function<void(QCommandLineParser&, const QString& root)> run;
    QList<QCommandLineOption> options = {}; // besides --help and --version
    bool needs_project = true;
    QString details = {}; // shown after the options in the command's help
    // Refuses arguments that cannot work before the project is opened (throws Failure).
    std::function<void(const QCommandLineParser&)> check = {};
    bool last_positional_optional = false; // shown as [NAME] in the usage line
    bool variadic = false;                 // its last positional may repeat
};

QCommandLineOption output_option(const QString& help) {
    return {{QStringLiteral("o"), QStringLiteral("output")},
            help,
            //: The value of --output in a command's help: a file or a folder
            QCoreApplication::translate("CommandLine", "SAÍDA")};
}
QCommandLineOption output_file() {
    return output_option(QCoreApplication::translate("CommandLine", "Arquivo de saída."));
}
QCommandLineOption output_folder() {
    return output_option(QCoreApplication::translate("CommandLine", "Pasta de saída."));
}

// The project folder and its database from "folder" or "folder/projeto.tavessa".
QString project_root_of(const QString& argument) {
    const QFileInfo info(argument);
    if (info.isDir())
        return info.absoluteFilePath();
    if (info.isFile())
        return info.absolutePath();
    throw Failure{ProjectUnavailable,
                  QCoreApplication::translate("CommandLine", "O projeto não foi encontrado: %1")
                      .arg(argument)};
}

void open_project(const QString& argument, bool writes) {
    const QString root = project_root_of(argument);
    const QString path = QDir(root).filePath(database_file);
    if (!QFileInfo(path).isFile())
        throw Failure{ProjectUnavailable,
                      QCoreApplication::translate(
                          "CommandLine", "A pasta não contém um projeto do Corvelo (%1): %2")
                          .arg(database_file, root)};
    try {
        DatabaseManager& manager = DatabaseManager::get_instance();
        if (writes) {
            // As in the window: an older database is kept as it was before its schema changes;
            // when no copy can be made, nothing is changed.
            manager.set_before_upgrade(
                [](DbSession& session) { BackupService::snapshot(session); });
            manager.initialize_db(path);
        } else {
            // Read-only: never created, upgraded or otherwise changed.
            manager.open_existing(path, DbAccess::ReadOnly);
        }
        if (!ProjetoRepository::first(*manager.get_session()))
            throw AppError(QCoreApplication::translate(
                "CommandLine", "O arquivo do projeto parece estar vazio ou corrompido."));
        if (writes) {
            try {
                ImportService::finish_interrupted_copies(root);
            } catch (const AppError&) { // the next import tries again
            }
        }
        ProjectFolder::remove_stale_temporaries(root);
    } catch (const AppError& error) {
        throw Failure{ProjectUnavailable, QCoreApplication::translate(
                                              "CommandLine", "Não foi possível abrir o projeto: %1")
                                              .arg(error.message())};
    }
}

QString output_or(const QCommandLineParser& parser, const QString& fallback) {
    const QString chosen = parser.value(QStringLiteral("o"));
    return chosen.isEmpty() ? fallback : QFileInfo(chosen).absoluteFilePath();
}

bool progress_wanted() {
    return ::isatty(STDERR_FILENO);
}

void info(QCommandLineParser&, const QString&) {
    auto session = DatabaseManager::get_instance().get_session();
    const auto projeto = ProjetoRepository::first(*session);
    using MaintenanceQueries::Table;
    auto count = [&](Table table) { return MaintenanceQueries::row_count(*session, table); };
    out(QCoreApplication::translate("CommandLine", "Projeto: %1").arg(projeto->nome));
    out(QCoreApplication::translate("CommandLine", "Entrevistas: %1")
            .arg(count(Table::Entrevista)));
    out(QCoreApplication::translate("CommandLine", "Sujeitos: %1").arg(count(Table::Sujeito)));
    out(QCoreApplication::translate("CommandLine", "Evocações: %1").arg(count(Table::Evocacao)));
    out(QCoreApplication::translate("CommandLine", "Categorias discursivas: %1")
            .arg(count(Table::CategoriaDiscursiva)));
    out(QCoreApplication::translate("CommandLine", "Espacialidades discursivas: %1")
            .arg(count(Table::EspacialidadeDiscursiva)));
    out(DatabaseManager::get_instance().reads_upgraded_copy()
            ? QCoreApplication::translate("CommandLine",
                                          "Esquema: anterior (será atualizado ao abrir no Corvelo)")
            : QCoreApplication::translate("CommandLine", "Esquema: atual"));
}

// The recorte of --where conditions (repeatable).
EvocationFilter filter_of(QCommandLineParser& parser) {
    EvocationFilter filter;
    try {
        for (const QString& condition : parser.values(QStringLiteral("where")))
            filter.set(EvocationFilter::parse(condition));
    } catch (const AppError& error) {
        throw Failure{UsageError, error.message()};
    }
    return filter;
}

QCommandLineOption where_option() {
    return {QStringLiteral("where"),
            QCoreApplication::translate(
                "CommandLine",
                "Recorte: CAMPO=VALOR[,VALOR] ou CAMPO=MIN..MAX (repetível; campos: %1).")
                .arg(EvocationFilter::fields().join(QStringLiteral(", "))),
            //: Placeholder of --where in the help: one condition of a subset
            QCoreApplication::translate("CommandLine", "CONDIÇÃO")};
}

void export_csv(QCommandLineParser& parser, const QString& root) {
    const EvocationFilter filter = filter_of(parser);
    const QString folder = QDir(root).filePath(QStringLiteral("exportacoes"));
    const QString name = filter.is_empty()
                             ? QStringLiteral("todas_as_evocacoes.csv")
                             : QStringLiteral("evocacoes%1.csv").arg(filter.file_suffix());
    const QString target = output_or(parser, QDir(folder).filePath(name));
    FileOps::make_path(QFileInfo(target).absolutePath());
    ExportService::export_evocations_to_csv(target, filter);
    out(QCoreApplication::translate("CommandLine", "Evocações exportadas para: %1").arg(target));
}

void export_gephi(QCommandLineParser& parser, const QString& root) {
    const QStringList args = parser.positionalArguments();
    const QString field_a = args.value(2), field_b = args.value(3);
    QStringList keys;
    for (const auto& [label, key] : ExportService::gephi_fields())
        keys << key;
    if (!keys.contains(field_a) || !keys.contains(field_b) || field_a == field_b)
        throw Failure{UsageError, QCoreApplication::translate(
                                      "CommandLine", "Escolha dois campos diferentes entre: %1")
                                      .arg(keys.join(", "))};
    const EvocationFilter filter = filter_of(parser);
    const QString folder = output_or(parser, QDir(root).filePath(QStringLiteral("exportacoes")));
    FileOps::make_path(folder);
    const QString suffix = filter.file_suffix();
    const QString nodes = QDir(folder).filePath(
        QStringLiteral("gephi_nodes_%1_vs_%2%3.csv").arg(field_a, field_b, suffix));
    const QString edges = QDir(folder).filePath(
        QStringLiteral("gephi_edges_%1_vs_%2%3.csv").arg(field_a, field_b, suffix));
    ExportService::export_gephi_network(nodes, edges, field_a, field_b, filter);
    out(QCoreApplication::translate("CommandLine", "Rede (%1 vs %2) exportada para: %3")
            .arg(field_a, field_b, folder));
}

void report(QCommandLineParser& parser, const QString& root) {
    const QString theme = parser.value(QStringLiteral("theme")).isEmpty()
                              ? ThemeSettings::stored_theme()
                              : parser.value(QStringLiteral("theme"));
    const EvocationFilter filter = filter_of(parser);
    const QString suffix = filter.file_suffix();
    const QString folder = output_or(parser, QDir(root).filePath(QStringLiteral("graficos")));
    if (progress_wanted())
        err(QCoreApplication::translate("CommandLine", "desenhando gráficos..."));
    auto session = DatabaseManager::get_instance().get_session();
    const ReportService::Report result =
        ReportService::build(*session, ChartPalette::for_theme(theme), filter);
    QStringList written = ReportService::save_images(result, folder, suffix);
    const QString matrix =
        QDir(folder).filePath(QStringLiteral("matriz_cruzamento%1.csv").arg(suffix));
    ReportService::write_matrix_csv(result.matrix, matrix);
    const QString metrics =
        QDir(folder).filePath(QStringLiteral("metricas_rede%1.json").arg(suffix));
    ReportService::write_metrics_json(result.metrics, metrics);
    written << matrix << metrics;
    for (const QString& path : written)
        out(path);
}

void export_qdpx(QCommandLineParser& parser, const QString& root) {
    const auto projeto = ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
    const QString name = QdpxExport::file_name_for(projeto->nome);
    const QString target =
        output_or(parser, QDir(root).filePath(QStringLiteral("exportacoes/") + name));
    FileOps::make_path(QFileInfo(target).absolutePath());
    const QdpxExport::Counts counts = QdpxExport::export_project(target);
    out(QCoreApplication::translate(
            "CommandLine", "Projeto exportado para: %1 (%2 entrevistas, %3 trechos codificados)")
            .arg(target)
            .arg(counts.sources)
            .arg(counts.selections));
}

void import_files(QCommandLineParser& parser, const QString& root) {
    const QStringList files = parser.positionalArguments().mid(2);
    if (files.isEmpty())
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine",
                          "Indique ao menos um arquivo (.txt, .docx, .odt, .fodt, .rtf ou .pdf).")};
    QStringList failures;
    int imported = 0;
    int skipped = 0;
    const bool again = parser.isSet(QStringLiteral("duplicates"));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        if (progress_wanted() && files.size() > 1)
            err(QCoreApplication::translate("CommandLine", "Lendo %1 (%2 de %3)...")
                    .arg(name)
                    .arg(i + 1)
                    .arg(files.size()));
        try {
            const auto stored = ImportService::import_new_interview(
                QFileInfo(files[i]).absoluteFilePath(), root, [&](const QString& titulo) {
                    if (!again)
                        err(QCoreApplication::translate(
                                "CommandLine",
                                "Ignorada: %1 (o texto já está no projeto, na entrevista "
                                "«%2»; use --duplicates para importá-lo outra vez)")
                                .arg(name, titulo));
                    return again;
                });
            if (!stored) {
                ++skipped;
                continue;
            }
            ++imported;
            out(QCoreApplication::translate("CommandLine", "Importada: %1").arg(name));
        } catch (const AppError& error) {
            failures << QStringLiteral("%1: %2").arg(name, error.message());
        }
    }
    for (const QString& failure : failures)
        err(failure);
    if (!failures.isEmpty())
        throw Failure{CommandFailed,
                      //: %n interviews imported, %1 files that could not be imported
                      QCoreApplication::translate("CommandLine",
                                                  "%n entrevista(s) importada(s), %1 com erro.",
                                                  nullptr, imported)
                          .arg(failures.size())};
    if (skipped > 0)
        //: %n interviews imported, %1 files skipped because their text is in the project already
        out(QCoreApplication::translate("CommandLine",
                                        "Sucesso! %n entrevista(s) importada(s), %1 já no "
                                        "projeto ignorada(s).",
                                        nullptr, imported)
                .arg(skipped));
    else
        out(QCoreApplication::translate("CommandLine", "Sucesso! %n entrevista(s) importada(s).",
                                        nullptr, imported));
}

// A REFI-QDA project brought in as a new project folder.
void import_qdpx(QCommandLineParser& parser, const QString&) {
    const QString file = QFileInfo(parser.positionalArguments().value(1)).absoluteFilePath();
    QdpxImport::Opened opened;
    try {
        opened = QdpxImport::open(file);
    } catch (const AppError& error) {
        throw Failure{CommandFailed,
                      QCoreApplication::translate("CommandLine", "Não foi possível ler %1: %2")
                          .arg(QFileInfo(file).fileName(), error.message())};
    }
    std::optional<CodeMapping> mapping = opened.mapping_without_asking();
    const QString mapping_file = parser.value(QStringLiteral("mapping"));
    if (!mapping_file.isEmpty()) {
        try {
            mapping = CodeMapping::read_file(mapping_file, opened.project);
        } catch (const AppError& error) {
            throw Failure{UsageError, QStringLiteral("%1: %2").arg(mapping_file, error.message())};
        }
    }
    if (!mapping) {
        QStringList top;
        for (const Qde::Code& code : opened.project.codes)
            if (code.parent < 0)
                top << QStringLiteral("\"%1\"").arg(code.name);
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine",
                          "O arquivo não foi exportado pelo Corvelo: diga o que são os "
                          "seus códigos com --mapping MAPA.json (veja corvelo "
                          "import-qdpx --help). Códigos do primeiro nível: %1.")
                          .arg(top.isEmpty() ? QCoreApplication::translate("CommandLine", "nenhum")
                                             : top.join(QStringLiteral(", ")))};
    }
    // Without a folder, the one the window would offer, in the current folder.
    const QString folder = parser.positionalArguments().size() > 2
                               ? QFileInfo(parser.positionalArguments().value(2)).absoluteFilePath()
                               : ProjectFolder::free_path(
                                     QDir::currentPath(),
                                     ProjectFolder::offered_name(
                                         opened.project.name, QFileInfo(file).completeBaseName()));
    const bool show_progress = progress_wanted();
    const auto summary = QdpxImport::create_project(
        opened, *mapping, folder, [show_progress](qint64 done, qint64 total) {
            if (show_progress)
                err(QCoreApplication::translate("CommandLine",
                                                "Gravando evocações: %1 de %2 trechos do arquivo")
                        .arg(done)
                        .arg(total));
            return true;
        });
    out(QdpxImport::summary_text(summary));
    out(QCoreApplication::translate("CommandLine", "Projeto criado em: %1").arg(folder));
}

// Another project named on the command line, opened for reading only.
std::shared_ptr<DbSession> open_other(const QString& argument) {
    const QString path = QDir(project_root_of(argument)).filePath(database_file);
    if (!QFileInfo(path).isFile())
        throw Failure{ProjectUnavailable,
                      QCoreApplication::translate(
                          "CommandLine", "A pasta não contém um projeto do Corvelo (%1): %2")
                          .arg(database_file, argument)};
    try {
        return DatabaseManager::open_for_reading(path);
    } catch (const AppError& error) {
        throw Failure{
            ProjectUnavailable,
            QCoreApplication::translate("CommandLine", "Não foi possível abrir o projeto %1: %2")
                .arg(argument, error.message())};
    }
}

void agreement(QCommandLineParser& parser, const QString&) {
    double threshold = CodingComparison::default_threshold;
    if (parser.isSet(QStringLiteral("threshold"))) {
        bool ok = false;
        threshold = parser.value(QStringLiteral("threshold"))
                        .replace(QLatin1Char(','), QLatin1Char('.'))
                        .toDouble(&ok);
        if (!ok || !std::isfinite(threshold) || threshold <= 0 || threshold > 1)
            throw Failure{UsageError,
                          QCoreApplication::translate(
                              "CommandLine", "O limiar deve ser um número maior que 0 e até 1.")};
    }
    auto other = open_other(parser.positionalArguments().value(2));
    const auto result = CodingComparison::compare(*DatabaseManager::get_instance().get_session(),
                                                  *other, threshold);
    if (parser.isSet(QStringLiteral("json")))
        std::fputs(ComparisonReport::to_json(result).constData(), stdout);
    else
        out(ComparisonReport::to_text(result));
}

QString crosstab_text(const Crosstab::Table& table, const EvocationFilter& filter) {
    QStringList header{QString()};
    // Ranges and the missing column as a reader sees them; --json keeps the file's names.
    header << (table.columns_shown.size() == table.columns.size() ? table.columns_shown
                                                                  : table.columns)
           << Crosstab::missing_label_shown();
    QList<QStringList> lines{header};
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        QStringList line{table.rows[i]};
        for (const qint64 n : table.counts[i])
            line << QString::number(n);
        line << QString::number(table.missing[i]);
        lines << line;
    }
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList& line : lines)
        for (qsizetype j = 0; j < line.size(); ++j)
            widths[j] = std::max(widths[j], line[j].size());
    QString text;
    if (!filter.is_empty())
        text +=
            QCoreApplication::translate("CommandLine", "Recorte: %1\n").arg(filter.description());
    for (const QStringList& line : lines) {
        for (qsizetype j = 0; j < line.size(); ++j)
            text += j == 0 ? line[j].leftJustified(widths[j] + 2)
                           : line[j].rightJustified(widths[j] + 2);
        text += QLatin1Char('\n');
    }
    text += Crosstab::test_summary(table.test, Crosstab::Figures::Plain);
    text += QLatin1Char('\n') + Crosstab::left_out_text(table);
    return text;
}

void crosstab(QCommandLineParser& parser, const QString&) {
    const QString rows = parser.value(QStringLiteral("rows"));
    if (rows != QLatin1String("categoria") && rows != QLatin1String("espacialidade"))
        throw Failure{UsageError,
                      QCoreApplication::translate("CommandLine",
                                                  "Use --rows categoria ou --rows espacialidade.")};
    const QString by = parser.value(QStringLiteral("by"));
    if (by.isEmpty())
        throw Failure{UsageError, QCoreApplication::translate(
                                      "CommandLine", "Indique o atributo com --by ATRIBUTO.")};
    if (!Crosstab::attributes().contains(by))
        throw Failure{UsageError,
                      QCoreApplication::translate("CommandLine",
                                                  "Atributo desconhecido para o cruzamento: '%1'. "
                                                  "Atributos dos sujeitos: %2.")
                          .arg(by, Crosstab::attributes().join(QStringLiteral(", ")))};
    if (parser.isSet(QStringLiteral("bins")) && !EvocationFilter::is_numeric(by))
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine", "Faixas só se aplicam a campos numéricos; '%1' não é.")
                          .arg(by)};
    const EvocationFilter filter = filter_of(parser);
    QList<Crosstab::Bin> bins;
    try {
        if (parser.isSet(QStringLiteral("bins")))
            bins = Crosstab::parse_bins(parser.value(QStringLiteral("bins")));
    } catch (const AppError& error) {
        throw Failure{UsageError, error.message()};
    }
    const Crosstab::Table table =
        Crosstab::compute(*DatabaseManager::get_instance().get_session(),
                          rows == QLatin1String("categoria") ? Crosstab::Rows::Categoria
                                                             : Crosstab::Rows::Espacialidade,
                          by, bins, filter);
    if (parser.isSet(QStringLiteral("json")))
        std::fputs(Crosstab::to_json(table).constData(), stdout);
    else
        out(crosstab_text(table, filter));
}

void excerpts(QCommandLineParser& parser, const QString& root) {
    const QString group_name = parser.isSet(QStringLiteral("group-by"))
                                   ? parser.value(QStringLiteral("group-by"))
                                   : QStringLiteral("categoria");
    const auto group_by = ExcerptReport::group_by_named(group_name);
    if (!group_by)
        throw Failure{UsageError, QCoreApplication::translate(
                                      "CommandLine", "Use --group-by categoria, espacialidade, "
                                                     "entrevista ou sujeito.")};
    ExcerptReport::Options options;
    options.group_by = *group_by;
    options.filter = filter_of(parser);
    auto session = DatabaseManager::get_instance().get_session();
    const auto projeto = ProjetoRepository::first(*session);
    options.project_name = projeto ? projeto->nome : QString();
    const QString target =
        parser.isSet(QStringLiteral("output"))
            ? QFileInfo(parser.value(QStringLiteral("output"))).absoluteFilePath()
            : QDir(root).filePath(QStringLiteral("exportacoes/relatorio_de_trechos.odt"));
    FileOps::make_path(QFileInfo(target).absolutePath());
    const auto count = static_cast<int>(ExcerptReport::write(*session, options, target));
    out(QCoreApplication::translate(
            "CommandLine", "Relatório de trechos gravado em: %1 (%n evocações)", nullptr, count)
            .arg(target));
}

// The database file a project argument names, through symbolic links, "..", a trailing slash
// or the file itself; empty when there is none.
QString database_of(const QString& argument) {
    const QFileInfo info(argument);
    const QString root = info.isFile() ? info.absolutePath() : info.absoluteFilePath();
    return QFileInfo(QDir(root).filePath(database_file)).canonicalFilePath();
}

void refuse_merging_itself(const QCommandLineParser& parser) {
    const QStringList args = parser.positionalArguments();
    const QString here = database_of(args.value(1));
    if (!here.isEmpty() && here == database_of(args.value(2)))
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine", "Um projeto não pode ser mesclado com ele mesmo: %1 e %2 "
                                         "são o mesmo projeto.")
                          .arg(args.value(1), args.value(2))};
}

void merge(QCommandLineParser& parser, const QString&) {
    auto other = open_other(parser.positionalArguments().value(2));
    const auto summary = EvocationMerge::merge(*DatabaseManager::get_instance().get_session(),
                                               *other, {.undo_step = false});
    out(summary.text());
}

void copy_for_coder(QCommandLineParser& parser, const QString&) {
    CoderCopy::Options options;
    options.coder = parser.value(QStringLiteral("coder"));
    options.own_coder = parser.value(QStringLiteral("own-coder"));
    options.with_evocations = parser.isSet(QStringLiteral("with-evocations"));
    if (options.coder.trimmed().isEmpty())
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine", "Indique o nome do codificador com --coder NOME.")};
    auto session = DatabaseManager::get_instance().get_session();
    if (!CoderRepository::project_coder(*session) && options.own_coder.trimmed().isEmpty())
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine",
                          "O projeto ainda não tem o nome do seu codificador: indique-o "
                          "com --own-coder NOME.")};
    const QString folder = QFileInfo(parser.positionalArguments().value(2)).absoluteFilePath();
    CoderCopy::create(*session, folder, options);
    out(QCoreApplication::translate("CommandLine", "Cópia para %1 criada em: %2")
            .arg(options.coder.trimmed(), folder));
}

// The list of codes named on the command line: "categoria" or "espacialidade".
CodeDomain domain_argument(const QString& text) {
    const auto domain = CodeDomains::from_id(text);
    if (!domain)
        throw Failure{UsageError,
                      QCoreApplication::translate("CommandLine",
                                                  "Indique categoria ou espacialidade, não «%1».")
                          .arg(text)};
    return *domain;
}

CodebookEntry code_argument(DbSession& session, CodeDomain domain, const QString& name) {
    const auto found = CodebookService::find(session, domain, name);
    if (!found)
        throw Failure{CommandFailed, QCoreApplication::translate(
                                         "CommandLine", "O projeto não tem o código «%1» (%2).")
                                         .arg(name, CodeDomains::id(domain))};
    return *found;
}

void codebook(QCommandLineParser& parser, const QString& root) {
    const QString path =
        output_or(parser, QDir(root).filePath(QStringLiteral("exportacoes/livro_de_codigos.odt")));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!QStringList{"odt", "html", "htm", "pdf", "qdc"}.contains(suffix))
        throw Failure{UsageError,
                      QCoreApplication::translate(
                          "CommandLine",
                          "O livro de códigos é gravado em .odt, .html, .pdf ou .qdc, não em «%1».")
                          .arg(QFileInfo(path).fileName())};
    DbSession& session = *DatabaseManager::get_instance().get_session();
    if (suffix == QLatin1String("qdc")) {
        const int codes = QdcCodebook::write(session, path);
        out(QCoreApplication::translate("CommandLine", "Livro de códigos REFI-QDA (%1 códigos): %2")
                .arg(codes)
                .arg(path));
        return;
    }
    const auto projeto = ProjetoRepository::first(session);
    CodebookDocument::write(session, projeto ? projeto->nome : QString(), path);
    out(QCoreApplication::translate("CommandLine", "Livro de códigos: %1").arg(path));
}

void rename_code(QCommandLineParser& parser, const QString&) {
    const QStringList args = parser.positionalArguments();
    const CodeDomain domain = domain_argument(args.value(2));
    DbSession& session = *DatabaseManager::get_instance().get_session();
    const CodebookEntry code = code_argument(session, domain, args.value(3).trimmed());
    if (code.nome == args.value(4).trimmed()) {
        out(QCoreApplication::translate("CommandLine", "«%1» já se chama assim: nada mudou.")
                .arg(code.nome));
        return;
    }
    const auto renamed = CodebookService::rename(session, domain, code.id, args.value(4));
    if (renamed.taken_by)
        throw Failure{CommandFailed, QCoreApplication::translate(
                                         "CommandLine", "Já existe um código «%1»: para juntar os "
                                                        "dois, use merge-codes.")
                                         .arg(args.value(4).trimmed())};
    out(QCoreApplication::translate("CommandLine", "«%1» agora se chama «%2».")
            .arg(renamed.old_name, args.value(4).trimmed()));
}

void merge_codes(QCommandLineParser& parser, const QString&) {
    const QStringList args = parser.positionalArguments();
    const CodeDomain domain = domain_argument(args.value(2));
    DbSession& session = *DatabaseManager::get_instance().get_session();
    const CodebookEntry into = code_argument(session, domain, args.value(3));
    QList<qint64> from;
    for (const QString& name : args.mid(4))
        from << code_argument(session, domain, name).id;
    out(CodebookService::merge_summary(CodebookService::merge(session, domain, into.id, from)));
}

// Built again on each call, so that its texts are in the language chosen for the run.
QList<Command> commands() {
    return {
        {QStringLiteral("info"),
         QCoreApplication::translate("CommandLine", "Mostra o nome e os totais do projeto."),
         {},
         {},
         false,
         info},
        {QStringLiteral("export-csv"),
         QCoreApplication::translate(
             "CommandLine",
             "Exporta as evocações em CSV (padrão: exportacoes/todas_as_evocacoes.csv)."),
         {},
         {},
         false,
         export_csv,
         {output_file(), where_option()}},
        {QStringLiteral("export-gephi"),
         QCoreApplication::translate(
             "CommandLine", "Exporta a rede de dois campos para o Gephi (padrão: exportacoes/)."),
         //: Placeholders of the usage line are in capitals, as the values a user types
         {QCoreApplication::translate("CommandLine", "CAMPO_A"),
          QCoreApplication::translate("CommandLine", "CAMPO_B")},
         //: The field names stay as they are: they are what the user types
         QCoreApplication::translate("CommandLine",
                                     "categoria, espacialidade, sujeito, entrevista, elementos, "
                                     "sujeito_relacao, periodo ou evocacao"),
         false,
         export_gephi,
         {output_folder(), where_option()}},
        {QStringLiteral("report"),
         QCoreApplication::translate(
             "CommandLine", "Gera os gráficos, a matriz de cruzamento (CSV) e as métricas da rede "
                            "(JSON) (padrão: graficos/)."),
         {},
         {},
         false,
         report,
         {output_folder(),
          where_option(),
          {QStringLiteral("theme"),
           QCoreApplication::translate("CommandLine",
                                       "Tema das cores dos gráficos (padrão: o tema guardado)."),
           QCoreApplication::translate("CommandLine", "TEMA")}}},
        {QStringLiteral("export-qdpx"),
         QCoreApplication::translate(
             "CommandLine",
             "Exporta o projeto no formato REFI-QDA (padrão: exportacoes/{nome}.qdpx)."),
         {},
         {},
         false,
         export_qdpx,
         {output_file()}},
        {QStringLiteral("import-qdpx"),
         QCoreApplication::translate(
             "CommandLine", "Cria um projeto a partir de um projeto REFI-QDA (.qdpx) de outro "
                            "programa ou do Corvelo."),
         //: Placeholders of the usage line: the file and the new project's folder
         {QCoreApplication::translate("CommandLine", "ARQUIVO.qdpx"),
          QCoreApplication::translate("CommandLine", "PASTA")},
         QCoreApplication::translate(
             "CommandLine", "O arquivo a importar e a pasta do novo projeto (nova ou vazia; sem "
                            "ela, \"Corvelo {nome do projeto}\" na pasta atual)."),
         false,
         import_qdpx,
         {{QStringLiteral("mapping"),
           QCoreApplication::translate(
               "CommandLine", "Mapeamento dos códigos (JSON), para arquivos de outros programas."),
           QCoreApplication::translate("CommandLine", "MAPA.json")}},
         false,
         //: JSON keys ("codigos", "sem_par"), role names (categoria, ignorar...) and "Não definida"
         //: (a stored name) stay as they are; the code names of the example may be translated
         QCoreApplication::translate(
             "CommandLine",
             "Um arquivo exportado pelo Corvelo é importado sem mapeamento. Nos de outros\n"
             "programas, o mapeamento diz o que são os códigos, pelo seu caminho na árvore\n"
             "(\"Pai > Filho\") ou pelo GUID; um código passa o seu papel aos filhos que não\n"
             "têm papel próprio, e os códigos não citados são ignorados. Papéis: categoria,\n"
             "espacialidade, elemento, sujeito_relacao, periodo, ignorar. \"sem_par\" é o valor\n"
             "dado a uma seleção com categoria mas sem espacialidade (ou o contrário); null\n"
             "deixa essas seleções de fora. Exemplo:\n\n"
             "{\n"
             "  \"codigos\": {\n"
             "    \"Temas\": \"categoria\",\n"
             "    \"Lugares\": \"espacialidade\",\n"
             "    \"Lugares > Fora do bairro\": \"ignorar\",\n"
             "    \"Objetos\": \"elemento\",\n"
             "    \"Com quem\": \"sujeito_relacao\",\n"
             "    \"Quando\": \"periodo\"\n"
             "  },\n"
             "  \"sem_par\": \"Não definida\"\n"
             "}"),
         {},
         true},
        {QStringLiteral("import"),
         QCoreApplication::translate(
             "CommandLine",
             "Importa entrevistas (.txt, .docx, .odt, .fodt, .rtf, .pdf) para o projeto."),
         {QCoreApplication::translate("CommandLine", "ARQUIVO...")},
         QCoreApplication::translate("CommandLine", "Arquivos a importar."),
         true,
         import_files,
         {{QStringLiteral("duplicates"),
           QCoreApplication::translate("CommandLine",
                                       "Importa também os arquivos cujo texto já está no projeto "
                                       "(sem ela, são ignorados e nomeados na saída de erros).")}},
         true,
         {},
         {},
         false,
         true},
        {QStringLiteral("agreement"),
         QCoreApplication::translate("CommandLine",
                                     "Compara as codificações de dois projetos (concordância entre "
                                     "codificadores)."),
         {QCoreApplication::translate("CommandLine", "OUTRO")},
         QCoreApplication::translate("CommandLine", "O projeto do outro codificador."),
         false,
         agreement,
         {{QStringLiteral("threshold"),
           QCoreApplication::translate(
               "CommandLine",
               "Sobreposição mínima (Jaccard) para parear dois trechos (padrão: 0.5)."),
           QCoreApplication::translate("CommandLine", "LIMIAR")},
          {QStringLiteral("json"),
           QCoreApplication::translate("CommandLine", "Resultado em JSON.")}}},
        {QStringLiteral("crosstab"),
         QCoreApplication::translate(
             "CommandLine",
             "Cruza categorias ou espacialidades com um atributo dos sujeitos (teste "
             "qui-quadrado)."),
         {},
         {},
         false,
         crosstab,
         {{QStringLiteral("rows"),
           //: The values (categoria, espacialidade) stay as they are: they are what the user types
           QCoreApplication::translate("CommandLine", "Linhas: categoria ou espacialidade."),
           QCoreApplication::translate("CommandLine", "LINHAS")},
          {QStringLiteral("by"),
           QCoreApplication::translate("CommandLine",
                                       "Atributo dos sujeitos (genero, idade, bairro...)."),
           QCoreApplication::translate("CommandLine", "ATRIBUTO")},
          {QStringLiteral("bins"),
           QCoreApplication::translate(
               "CommandLine", "Faixas de um atributo numérico, por exemplo 18-29,30-59,60-."),
           QCoreApplication::translate("CommandLine", "FAIXAS")},
          {QStringLiteral("json"),
           QCoreApplication::translate("CommandLine", "Resultado em JSON.")},
          where_option()}},
        {QStringLiteral("excerpts"),
         QCoreApplication::translate(
             "CommandLine", "Gera o relatório de trechos (ODT, HTML ou PDF, pela extensão; padrão: "
                            "exportacoes/relatorio_de_trechos.odt)."),
         {},
         {},
         false,
         excerpts,
         {output_file(),
          {QStringLiteral("group-by"),
           //: The values (categoria, espacialidade, entrevista, sujeito) stay as they are
           QCoreApplication::translate(
               "CommandLine",
               "Agrupamento: categoria (padrão), espacialidade, entrevista ou sujeito."),
           QCoreApplication::translate("CommandLine", "GRUPO")},
          where_option()}},
        {QStringLiteral("merge"),
         QCoreApplication::translate("CommandLine",
                                     "Traz para o projeto as evocações de outro projeto."),
         {QCoreApplication::translate("CommandLine", "ORIGEM")},
         QCoreApplication::translate("CommandLine", "O projeto de onde vêm as evocações."),
         true,
         merge,
         {},
         true,
         {},
         refuse_merging_itself},
        {QStringLiteral("codebook"),
         QCoreApplication::translate("CommandLine",
                                     "Exporta o livro de códigos: documento (ODT, HTML, PDF) ou "
                                     "livro REFI-QDA (.qdc)."),
         {},
         {},
         false,
         codebook,
         {output_option(QCoreApplication::translate(
             "CommandLine", "Arquivo de saída: .odt, .html, .pdf ou .qdc (sem ele, "
                            "exportacoes/livro_de_codigos.odt)."))}},
        {QStringLiteral("rename-code"),
         QCoreApplication::translate("CommandLine", "Renomeia uma categoria ou espacialidade."),
         {QStringLiteral("categoria|espacialidade"),
          QCoreApplication::translate("CommandLine", "NOME"),
          QCoreApplication::translate("CommandLine", "NOVO_NOME")},
         QCoreApplication::translate("CommandLine", "A lista do código, o seu nome e o nome novo."),
         true,
         rename_code},
        {QStringLiteral("merge-codes"),
         QCoreApplication::translate("CommandLine",
                                     "Mescla códigos num só: as evocações dos outros passam "
                                     "para ele."),
         {QStringLiteral("categoria|espacialidade"),
          QCoreApplication::translate("CommandLine", "DESTINO"),
          QCoreApplication::translate("CommandLine", "ORIGEM...")},
         QCoreApplication::translate("CommandLine",
                                     "A lista dos códigos, o que fica e os que entram nele."),
         true,
         merge_codes,
         {},
         true,
         {},
         {},
         false,
         true},
        {QStringLiteral("copy-for-coder"),
         QCoreApplication::translate("CommandLine",
                                     "Cria uma cópia do projeto para outro codificador."),
         {QCoreApplication::translate("CommandLine", "PASTA")},
         QCoreApplication::translate("CommandLine", "A pasta do novo projeto (nova, ou vazia)."),
         true,
         copy_for_coder,
         {{QStringLiteral("coder"),
           QCoreApplication::translate("CommandLine", "Nome do codificador da cópia."),
           QCoreApplication::translate("CommandLine", "NOME")},
          {QStringLiteral("own-coder"),
           QCoreApplication::translate("CommandLine",
                                       "Nome do codificador deste projeto, se ainda não tiver."),
           QCoreApplication::translate("CommandLine", "NOME")},
          {QStringLiteral("with-evocations"),
           QCoreApplication::translate("CommandLine", "Inclui as evocações já feitas.")}}},
    };
}

QString program_help() {
    QString text = QCoreApplication::translate(
        "CommandLine", "Uso: corvelo [COMANDO PROJETO [opções]]\n\n"
                       "Sem argumentos, abre a janela do Corvelo. Com um comando, "
                       "trabalha sem janela e termina.\nPROJETO é a pasta do projeto "
                       "ou o seu arquivo projeto.tavessa.\n\nComandos:\n");
    for (const Command& c : commands())
        text += QStringLiteral("  %1  %2\n").arg(c.name, -13).arg(c.summary);
    text += QCoreApplication::translate(
        "CommandLine", "\n  corvelo COMANDO --help mostra as opções de cada comando.\n"
                       "\nCódigos de saída: 0 sucesso, 1 uso incorreto, 2 projeto não pode "
                       "ser aberto, 3 o comando falhou.\n"
                       "\n  --lang pt|en  o idioma das mensagens (sem ele, o escolhido "
                       "na janela).");
    return text;
}

// The argument with every byte outside ASCII written as \xHH, for a message about it.
QString shown_bytes(const QByteArray& bytes) {
    QString shown;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        shown += b < 0x80 ? QString(QLatin1Char(byte))
                          : QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

// --lang is the program's, not a command's: taken out wherever it stands. Returns the language
// asked for, if any, and leaves the other arguments in arguments.
std::optional<QString> take_language(const QStringList& given, QStringList& arguments) {
    std::optional<QString> language;
    for (qsizetype i = 0; i < given.size(); ++i) {
        if (given[i] == QLatin1String("--lang")) {
            language = given.value(++i);
        } else if (given[i].startsWith(QLatin1String("--lang="))) {
            language = given[i].mid(7);
        } else {
            arguments << given[i];
        }
    }
    return language;
}

// The language asked for, or the stored one; nullopt when the one asked for is unknown (the
// stored one is then applied, for the message that says so).
std::optional<Language::Code> apply_language(const std::optional<QString>& language) {
    const auto code = language ? Language::from_id(*language) : Language::stored();
    Language::apply(code.value_or(Language::stored()));
    return code;
}

} // namespace

int run(int argc, char* argv[]) {
    // Paths come as bytes. One that is not UTF-8 cannot be told to Qt without changing it, and
    // a command must never read or write under another name than the one it was given.
    QStringList arguments;
    std::optional<QByteArray> refused;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        QStringDecoder utf8(QStringDecoder::Utf8);
        arguments << utf8(bytes);
        if (utf8.hasError() && !refused)
            refused = bytes;
    }
    if (refused) {
        // Said in the language asked for, though nothing runs.
        QStringList rest;
        apply_language(take_language(arguments, rest));
        err(QCoreApplication::translate("CommandLine",
                                        "o argumento não está em UTF-8 e não pode ser usado: %1 "
                                        "(renomeie o arquivo ou a pasta)")
                .arg(shown_bytes(*refused)));
        return UsageError;
    }
    return run(arguments);
}

// "corvelo --lang en" (or --lang=en) alone: the window, in that language.
std::optional<QString> window_language_argument(int argc, char* argv[]) {
    if (argc == 3 && QByteArray(argv[1]) == "--lang")
        return QString::fromUtf8(argv[2]);
    if (argc == 2 && QByteArray(argv[1]).startsWith("--lang="))
        return QString::fromUtf8(argv[1] + 7);
    return std::nullopt;
}

bool wanted(int argc, char* argv[]) {
    if (argc <= 1)
        return false;
    // A language that is not known is the command line's to refuse.
    const auto language = window_language_argument(argc, argv);
    return !language || !Language::from_id(*language);
}

std::optional<Language::Code> window_language(int argc, char* argv[]) {
    const auto language = window_language_argument(argc, argv);
    return language ? Language::from_id(*language) : std::nullopt;
}

void prepare_platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int run(const QStringList& given) {
    QStringList arguments;
    const std::optional<QString> language = take_language(given, arguments);
    if (!apply_language(language)) {
        err(QCoreApplication::translate("CommandLine",
                                        "idioma desconhecido: %1 (use --lang pt ou --lang en)")
                .arg(*language));
        return UsageError;
    }
    const QString name = arguments.value(1);
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        out(program_help());
        return Success;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        out(QStringLiteral("corvelo %1").arg(QCoreApplication::applicationVersion()));
        return Success;
    }
    const QList<Command> all = commands();
    const Command* command = nullptr;
    for (const Command& c : all)
        if (c.name == name)
            command = &c;
    if (!command) {
        err(QCoreApplication::translate("CommandLine",
                                        "comando desconhecido: %1 (veja corvelo --help)")
                .arg(name));
        return UsageError;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(command->summary);
    parser.addPositionalArgument(command->name,
                                 //: The command's name, first argument of the usage line
                                 QCoreApplication::translate("CommandLine", "O comando."));
    if (command->needs_project)
        parser.addPositionalArgument(
            QCoreApplication::translate("CommandLine", "PROJETO"),
            QCoreApplication::translate("CommandLine",
                                        "A pasta do projeto ou o seu projeto.tavessa."));
    for (qsizetype i = 0; i < command->positional.size(); ++i) {
        const QString& positional = command->positional[i];
        const bool optional =
            command->last_positional_optional && i == command->positional.size() - 1;
        parser.addPositionalArgument(positional, command->positional_help,
                                     optional ? QStringLiteral("[%1]").arg(positional) : QString());
    }
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Mostra esta ajuda."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Mostra a versão."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QCommandLineOption& option : command->options)
        parser.addOption(option);
    if (!parser.parse(arguments)) {
        err(parser.errorText());
        return UsageError;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText().replace(
            //: Replaces "[options]" in the usage line of a command's help
            QStringLiteral("[options]"), QCoreApplication::translate("CommandLine", "[opções]"));
        if (!command->details.isEmpty())
            text += QLatin1Char('\n') + command->details;
        out(text);
        return Success;
    }
    if (parser.isSet(version)) {
        out(QStringLiteral("corvelo %1").arg(QCoreApplication::applicationVersion()));
        return Success;
    }
    const QStringList positional = parser.positionalArguments();
    const bool variadic = command->variadic;
    // A repeated last name takes at least one value; "import" names its files as one.
    const qsizetype needed =
        1 + (command->needs_project ? 1 : 0) +
        (command->name == QLatin1String("import") ? 0 : command->positional.size());
    const qsizetype least = needed - (command->last_positional_optional ? 1 : 0);
    if (positional.size() < least || (!variadic && positional.size() > needed)) {
        err(QCoreApplication::translate("CommandLine",
                                        "argumentos incorretos para %1 (veja corvelo %1 --help)")
                .arg(command->name));
        return UsageError;
    }
    try {
        if (command->check)
            command->check(parser);
        if (command->needs_project) {
            open_project(positional[1], command->writes);
            command->run(parser, project_root_of(positional[1]));
        } else {
            command->run(parser, QString());
        }
    } catch (const Failure& failure) {
        err(failure.message);
        DatabaseManager::get_instance().close();
        return failure.code;
    } catch (const AppError& error) {
        err(error.message());
        DatabaseManager::get_instance().close();
        return CommandFailed;
    }
    DatabaseManager::get_instance().close();
    return Success;
}

} // namespace CommandLine
