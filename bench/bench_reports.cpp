// A full report refresh (three charts, matrix table, network metrics) on a large project:
// 20,000 evocations over 200 categories and 50 spatialities.
#include "charts/ChartService.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "network/NetworkService.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct LargeProject {
    QTemporaryDir dir;
    LargeProject(int evocations, int categories, int spatialities) {
        DatabaseManager::get_instance().initialize_db(dir.filePath("projeto.tavessa"));
        auto session = DatabaseManager::get_instance().get_session();
        Projeto projeto;
        projeto.nome = "Bench";
        ProjetoRepository::insert(*session, projeto);
        Entrevista e;
        e.titulo = "E";
        e.nome_arquivo_original = "e.txt";
        e.caminho_relativo_arquivo = "entrevistas/e.txt";
        e.texto_extraido = "texto";
        EntrevistaRepository::insert(*session, e);
        QList<qint64> cats, esps;
        for (int i = 0; i < categories; ++i) {
            CategoriaDiscursiva c;
            c.nome = QStringLiteral("Categoria discursiva de exemplo %1").arg(i);
            cats << CategoriaRepository::insert(*session, c);
        }
        for (int i = 0; i < spatialities; ++i) {
            EspacialidadeDiscursiva s;
            s.nome = QStringLiteral("Espacialidade %1").arg(i);
            esps << EspacialidadeRepository::insert(*session, s);
        }
        quint32 seed = 11;
        auto next = [&seed](int n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<quint32>(n));
        };
        for (int i = 0; i < evocations; ++i) {
            Evocacao ev;
            ev.entrevista_id = e.id;
            ev.categoria_id = cats[std::min(next(categories), next(categories))];
            ev.espacialidade_id = esps[next(spatialities)];
            ev.trecho_literal = QStringLiteral("trecho");
            EvocacaoRepository::insert(*session, ev);
        }
        session->commit();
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
