// Exporting the evocation table of 50,000 and 200,000 evocations, beside the sqlite3 shell
// writing the same joined table (the reference, same run); and Gephi crossings of 100,000.
#include "backup/BackupService.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/ProjetoRepository.h"
#include "exchange/QdpxExport.h"
#include "exchange/QdpxImport.h"
#include "exporters/ExportService.h"
#include "support/ProjectBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* project = nullptr;
int evocations = 0;

void build_project(int count) {
    if (project && evocations == count)
        return;
    DatabaseManager::get_instance().close();
    delete project;
    project = new QTemporaryDir;
    evocations = count;
    TestSupport::ProjectBuilder builder(project->path());
    builder.project(QStringLiteral("Bench"));
    // Long enough for the spans below: an exchange file with spans past the text's end would be
    // refused when read back.
    const QString text = QStringLiteral("a praça do bairro é onde a gente se encontra. ")
                             .repeated(evocations / 40 + 4);
    for (int i = 0; i < 100; ++i)
        builder.interview(TestSupport::Interview(QStringLiteral("Entrevista %1").arg(i), text));
    builder.categories(200, QStringLiteral("Categoria %1"))
        .spatialities(50, QStringLiteral("Espacialidade %1"));
    for (int i = 0; i < evocations; ++i) {
        TestSupport::GeneratedEvocation ev;
        ev.entrevista = i % 100;
        ev.categoria = (i * 7) % 200;
        ev.espacialidade = (i * 13) % 50;
        ev.trecho = QStringLiteral("a praça do bairro é onde a gente se encontra; \"sempre\"");
        ev.start = i;
        ev.end = i + 55;
        ev.elementos = QStringLiteral("praça, rio %1, avenida").arg(i % 40);
        ev.observacoes = QStringLiteral("nota\ncom duas linhas");
        builder.evocation(ev);
    }
    builder.commit();
}

void BM_ExportEvocationTable(benchmark::State& state) {
    build_project(static_cast<int>(state.range(0)));
    const QString path = project->filePath("todas_as_evocacoes.csv");
    for (auto _ : state)
        ExportService::export_evocations_to_csv(path);
    state.counters["evocations"] = evocations;
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * evocations);
}
BENCHMARK(BM_ExportEvocationTable)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

// The sqlite3 shell writing the same joined table to a file, as a whole process.
void BM_ExportReferenceSqlite3(benchmark::State& state) {
    build_project(static_cast<int>(state.range(0)));
    const QString sql = QStringLiteral(
        "SELECT e.id, i.titulo, i.nome_arquivo_original, u.codigo_pseudonimo, c.nome, s.nome, "
        "e.trecho_literal, e.posicao_inicial, e.posicao_final, e.elementos, e.sujeito_relacao, "
        "e.periodo, e.observacoes_analiticas, substr(e.data_criacao, 1, 19), "
        "substr(e.data_edicao, 1, 19) FROM evocacao e "
        "LEFT JOIN entrevista i ON i.id = e.entrevista_id "
        "LEFT JOIN sujeito u ON u.id = e.sujeito_id "
        "LEFT JOIN categoria_discursiva c ON c.id = e.categoria_id "
        "LEFT JOIN espacialidade_discursiva s ON s.id = e.espacialidade_id ORDER BY e.id");
    QProcess shell;
    shell.setStandardOutputFile(project->filePath("referencia.csv"));
    for (auto _ : state) {
        shell.start(QStringLiteral("sqlite3"),
                    {QStringLiteral("-csv"), QStringLiteral("-separator"), QStringLiteral(";"),
                     project->filePath("projeto.tavessa"), sql});
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
            state.SkipWithError("the sqlite3 shell failed");
    }
}
BENCHMARK(BM_ExportReferenceSqlite3)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ExportGephi(benchmark::State& state) {
    build_project(100000);
    const QString field =
        state.range(0) == 0 ? QStringLiteral("espacialidade") : QStringLiteral("elementos");
    for (auto _ : state)
        ExportService::export_gephi_network(project->filePath("n.csv"), project->filePath("e.csv"),
                                            QStringLiteral("categoria"), field);
    state.SetItemsProcessed(state.iterations() * evocations);
}
BENCHMARK(BM_ExportGephi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A safety copy of a project of 100,000 evocations (SQLite's VACUUM INTO).
void BM_SnapshotProject(benchmark::State& state) {
    build_project(100000);
    auto session = DatabaseManager::get_instance().get_session();
    for (auto _ : state)
        BackupService::snapshot(*session);
    state.counters["database_bytes"] =
        static_cast<double>(QFileInfo(project->filePath("projeto.tavessa")).size());
}
BENCHMARK(BM_SnapshotProject)->Unit(benchmark::kMillisecond);

// Opening the project (database, schema check, project row, interview list), without and
// with the safety copy that follows when the project changed since the newest one.
void BM_OpenProject(benchmark::State& state) {
    build_project(100000);
    const QString path = project->filePath("projeto.tavessa");
    for (auto _ : state) {
        DatabaseManager::get_instance().initialize_db(path);
        auto session = DatabaseManager::get_instance().get_session();
        benchmark::DoNotOptimize(ProjetoRepository::first(*session));
        benchmark::DoNotOptimize(EntrevistaRepository::list_by_title(*session).size());
        if (state.range(0) == 1)
            BackupService::snapshot(*session);
    }
}
BENCHMARK(BM_OpenProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The REFI-QDA project file of the same project, beside the evocation CSV of the same run.
void BM_ExportQdpx(benchmark::State& state) {
    build_project(static_cast<int>(state.range(0)));
    for (auto _ : state)
        QdpxExport::export_project(project->filePath("projeto.qdpx"));
    state.counters["file_bytes"] =
        static_cast<double>(QFileInfo(project->filePath("projeto.qdpx")).size());
}
BENCHMARK(BM_ExportQdpx)->Arg(50000)->Unit(benchmark::kMillisecond);

// The same file read back as a new project (the mapping is the file's own), beside its export.
void BM_ImportQdpx(benchmark::State& state) {
    build_project(static_cast<int>(state.range(0)));
    const QString file = project->filePath("importar.qdpx");
    QdpxExport::export_project(file);
    int turn = 0;
    for (auto _ : state) {
        const QString folder = project->filePath(QStringLiteral("importado_%1").arg(turn++));
        const auto opened = QdpxImport::open(file);
        const auto summary = QdpxImport::create_project(opened, *opened.corvelo_mapping, folder);
        if (summary.evocations != evocations)
            state.SkipWithError("not every evocation came back");
        state.PauseTiming();
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportQdpx)->Arg(50000)->Unit(benchmark::kMillisecond);

// The command line as whole processes, start-up included.
void BM_CommandLine(benchmark::State& state) {
    build_project(50000);
    const QStringList arguments =
        state.range(0) == 0 ? QStringList{QStringLiteral("export-csv"), project->path(),
                                          QStringLiteral("-o"), project->filePath("cli.csv")}
                            : QStringList{QStringLiteral("report"), project->path(),
                                          QStringLiteral("-o"), project->filePath("cli")};
    for (auto _ : state)
        if (QProcess::execute(QStringLiteral(CORVELO_BINARY), arguments) != 0)
            state.SkipWithError("corvelo failed");
}
BENCHMARK(BM_CommandLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DatabaseManager::get_instance().close();
    delete project;
    return 0;
}
