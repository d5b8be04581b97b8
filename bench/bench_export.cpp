// Exporting a project of 100,000 evocations: the evocation table and a Gephi crossing.
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "exporters/ExportService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int evocations = 100000;
QTemporaryDir* project = nullptr;

void build_project() {
    project = new QTemporaryDir;
    DatabaseManager::get_instance().initialize_db(project->filePath("projeto.tavessa"));
    auto session = DatabaseManager::get_instance().get_session();
    QList<qint64> interviews, cats, esps;
    for (int i = 0; i < 100; ++i) {
        Entrevista e;
        e.titulo = QStringLiteral("Entrevista %1").arg(i);
        e.nome_arquivo_original = e.titulo + ".txt";
        e.caminho_relativo_arquivo = "entrevistas/" + e.nome_arquivo_original;
        e.texto_extraido = QStringLiteral("texto");
        interviews << EntrevistaRepository::insert(*session, e);
    }
    for (int i = 0; i < 200; ++i) {
        CategoriaDiscursiva c;
        c.nome = QStringLiteral("Categoria %1").arg(i);
        cats << CategoriaRepository::insert(*session, c);
    }
    for (int i = 0; i < 50; ++i) {
        EspacialidadeDiscursiva s;
        s.nome = QStringLiteral("Espacialidade %1").arg(i);
        esps << EspacialidadeRepository::insert(*session, s);
    }
    for (int i = 0; i < evocations; ++i) {
        Evocacao ev;
        ev.entrevista_id = interviews[i % 100];
        ev.categoria_id = cats[(i * 7) % 200];
        ev.espacialidade_id = esps[(i * 13) % 50];
        ev.trecho_literal =
            QStringLiteral("a praça do bairro é onde a gente se encontra; \"sempre\"");
        ev.posicao_inicial = i;
        ev.posicao_final = i + 55;
        ev.elementos = QStringLiteral("praça, rio %1, avenida").arg(i % 40);
        ev.observacoes_analiticas = QStringLiteral("nota\ncom duas linhas");
        EvocacaoRepository::insert(*session, ev);
    }
    session->commit();
}

void BM_ExportEvocationTable(benchmark::State& state) {
    const QString path = project->filePath("todas_as_evocacoes.csv");
    for (auto _ : state)
        ExportService::export_evocations_to_csv(path);
    state.counters["evocations"] = evocations;
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * evocations);
}
BENCHMARK(BM_ExportEvocationTable)->Unit(benchmark::kMillisecond);

void BM_ExportGephi(benchmark::State& state) {
    const QString field =
        state.range(0) == 0 ? QStringLiteral("espacialidade") : QStringLiteral("elementos");
    for (auto _ : state)
        ExportService::export_gephi_network(project->filePath("n.csv"), project->filePath("e.csv"),
                                            QStringLiteral("categoria"), field);
    state.SetItemsProcessed(state.iterations() * evocations);
}
BENCHMARK(BM_ExportGephi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    build_project();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DatabaseManager::get_instance().close();
    delete project;
    return 0;
}
