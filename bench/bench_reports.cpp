// A full report refresh (three charts, matrix table, network metrics) on a large project:
// 20,000 evocations over 200 categories and 50 spatialities; the same under a recorte by the
// subjects' gender and age; a crosstab by gender; and the excerpt report beside the CSV export
// of the same evocations.
#include "analysis/Crosstab.h"
#include "analysis/ExcerptReport.h"
#include "charts/ChartService.h"
#include "database/DatabaseManager.h"
#include "database/FilterQuery.h"
#include "database/ProjetoRepository.h"
#include "exporters/ExportService.h"
#include "network/NetworkService.h"
#include "support/ProjectBuilder.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargeProject {
    QTemporaryDir dir;
    // With subjects, each evocation has one of 60 subjects (gender and age spread out) and an
    // excerpt of a sentence or two.
    LargeProject(int evocations, int categories, int spatialities, bool with_subjects = false) {
        TestSupport::ProjectBuilder builder(dir.path());
        builder.project("Bench")
            .interview(TestSupport::Interview("E", "texto").file("e.txt"))
            .categories(categories, QStringLiteral("Categoria discursiva de exemplo %1"))
            .spatialities(spatialities, QStringLiteral("Espacialidade %1"));
        const int subjects = with_subjects ? 60 : 0;
        for (int i = 0; i < subjects; ++i)
            builder.subject(QStringLiteral("SUJ_%1").arg(i, 3, 10, QLatin1Char('0')),
                            [i](Sujeito& s) {
                                s.genero = i % 3 == 0 ? QStringLiteral("Masculino")
                                                      : QStringLiteral("Feminino");
                                s.idade = 18 + (i * 7) % 60;
                                s.bairro = QStringLiteral("Bairro %1").arg(i % 6);
                            });
        TestSupport::SeededRandom random(11);
        for (int i = 0; i < evocations; ++i) {
            TestSupport::GeneratedEvocation ev;
            ev.categoria = std::min(random.next(categories), random.next(categories));
            ev.espacialidade = random.next(spatialities);
            ev.trecho = QStringLiteral("trecho");
            if (with_subjects) {
                ev.sujeito = i % subjects;
                ev.trecho = QStringLiteral("A praça do bairro é onde a gente se encontra "
                                           "depois do trabalho, perto do rio (%1).")
                                .arg(i);
                ev.elementos = QStringLiteral("praça, rio");
            }
            builder.evocation(ev);
        }
        builder.commit();
    }
};

void BM_ReportRefresh(benchmark::State& state) {
    LargeProject project(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                         static_cast<int>(state.range(2)));
    MainWindow window;
    window.project_root = project.dir.path();
    window.active_project =
        ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
    window.update_project_ui_state();
    for (auto _ : state)
        window.generate_project_reports_silent();
    state.counters["evocations"] = static_cast<double>(state.range(0));
    DatabaseManager::get_instance().close();
}
BENCHMARK(BM_ReportRefresh)
    ->Args({2000, 30, 12})
    ->Args({50000, 200, 50})
    ->Args({200000, 200, 50})
    ->Unit(benchmark::kMillisecond);

EvocationFilter women_under_30() {
    EvocationFilter filter;
    filter.set(EvocationFilter::parse(QStringLiteral("genero=Feminino")));
    filter.set(EvocationFilter::parse(QStringLiteral("idade=18..29")));
    return filter;
}

void BM_RecorteReportRefresh(benchmark::State& state) {
    LargeProject project(static_cast<int>(state.range(0)), 200, 50, true);
    MainWindow window;
    window.project_root = project.dir.path();
    window.active_project =
        ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
    window.update_project_ui_state();
    window.active_filter = women_under_30();
    for (auto _ : state)
        window.generate_project_reports_silent();
    state.counters["in_recorte"] = static_cast<double>(
        FilterQuery::count(*DatabaseManager::get_instance().get_session(), window.active_filter));
    DatabaseManager::get_instance().close();
}
BENCHMARK(BM_RecorteReportRefresh)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_Crosstab(benchmark::State& state) {
    LargeProject project(static_cast<int>(state.range(0)), 200, 50, true);
    auto session = DatabaseManager::get_instance().get_session();
    for (auto _ : state) {
        const auto table =
            Crosstab::compute(*session, Crosstab::Rows::Categoria, QStringLiteral("idade"),
                              Crosstab::parse_bins(QStringLiteral("18-29,30-59,60-")));
        benchmark::DoNotOptimize(table.test.chi2);
    }
    DatabaseManager::get_instance().close();
}
BENCHMARK(BM_Crosstab)->Arg(200000)->Unit(benchmark::kMillisecond);

// 10,000 evocations quoted in an ODT report, and the reference: the same evocations as CSV.
LargeProject* excerpt_project = nullptr;
void open_excerpt_project() {
    if (!excerpt_project)
        excerpt_project = new LargeProject(10000, 40, 12, true);
    DatabaseManager::get_instance().initialize_db(excerpt_project->dir.filePath("projeto.tavessa"));
}

void BM_ExcerptReportOdt(benchmark::State& state) {
    open_excerpt_project();
    auto session = DatabaseManager::get_instance().get_session();
    ExcerptReport::Options options;
    options.project_name = QStringLiteral("Bench");
    const QString path = excerpt_project->dir.filePath("trechos.odt");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExcerptReport::write(*session, options, path));
}
BENCHMARK(BM_ExcerptReportOdt)->Unit(benchmark::kMillisecond);

void BM_ExcerptCsvReference(benchmark::State& state) {
    open_excerpt_project();
    const QString path = excerpt_project->dir.filePath("evocacoes.csv");
    for (auto _ : state)
        ExportService::export_evocations_to_csv(path);
}
BENCHMARK(BM_ExcerptCsvReference)->Unit(benchmark::kMillisecond);

void BM_CrossoverMatrixAndMetrics(benchmark::State& state) {
    LargeProject project(20000, 200, 50);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChartService::get_crossover_matrix());
        benchmark::DoNotOptimize(NetworkService::get_network_metrics());
    }
    DatabaseManager::get_instance().close();
}
BENCHMARK(BM_CrossoverMatrixAndMetrics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
