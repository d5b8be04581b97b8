// The reading workspace on a large interview: showing a 300,000-character transcript with 2,000
// evocations, and coding one more excerpt (dialog built with its suggestions, saved, list rebuilt).
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int text_chars = 300000;
constexpr int evocations = 2000;

struct LargeProject {
    QTemporaryDir dir;
    MainWindow window;

    LargeProject() {
        DatabaseManager::get_instance().initialize_db(dir.filePath("projeto.tavessa"));
        auto session = DatabaseManager::get_instance().get_session();
        Projeto projeto;
        projeto.nome = "Bench";
        ProjetoRepository::insert(*session, projeto);
        const QString line =
            QStringLiteral("Entrevistada: a praça do bairro é onde a gente se encontra.\n");
        Entrevista e;
        e.titulo = "Grande";
        e.nome_arquivo_original = "grande.txt";
        e.caminho_relativo_arquivo = "entrevistas/grande.txt";
        e.texto_extraido = line.repeated(text_chars / line.size() + 1).left(text_chars);
        EntrevistaRepository::insert(*session, e);
        QList<qint64> categorias, espacialidades;
        for (int i = 0; i < 40; ++i) {
            CategoriaDiscursiva c;
            c.nome = QStringLiteral("Categoria %1").arg(i);
            categorias << CategoriaRepository::insert(*session, c);
            EspacialidadeDiscursiva s;
            s.nome = QStringLiteral("Espacialidade %1").arg(i);
            espacialidades << EspacialidadeRepository::insert(*session, s);
        }
        for (int i = 0; i < evocations; ++i) {
            Evocacao ev;
            ev.entrevista_id = e.id;
            ev.categoria_id = categorias[i % 40];
            ev.espacialidade_id = espacialidades[(i * 7) % 40];
            ev.posicao_inicial = (i * 149) % (text_chars - 100);
            ev.posicao_final = ev.posicao_inicial + 60;
            ev.trecho_literal = e.texto_extraido.mid(ev.posicao_inicial, 60);
            ev.elementos = QStringLiteral("praça, rio %1, avenida").arg(i % 90);
            ev.sujeito_relacao = QStringLiteral("vizinho %1").arg(i % 30);
            EvocacaoRepository::insert(*session, ev);
        }
        session->commit();
        window.project_root = dir.path();
        window.active_project = ProjetoRepository::first(*session);
        window.update_project_ui_state();
        window.refresh_interview_list();
    }
};

LargeProject* project = nullptr;

void BM_ShowLargeInterview(benchmark::State& state) {
    for (auto _ : state) {
        project->window.interview_list->setCurrentRow(-1);
        project->window.interview_list->setCurrentRow(0);
        benchmark::DoNotOptimize(project->window.evocation_list->count());
    }
    state.counters["text_chars"] = text_chars;
    state.counters["evocations"] = project->window.evocation_list->count();
}
BENCHMARK(BM_ShowLargeInterview)->Unit(benchmark::kMillisecond);

void BM_CodeOneMoreExcerpt(benchmark::State& state) {
    MainWindow& window = project->window;
    window.interview_list->setCurrentRow(0);
    for (auto _ : state) {
        CodingDialog dialog(window.selected_interview->id, QStringLiteral("praça do bairro"), 100,
                            115, std::nullopt, &window);
        dialog.cat_input->setText(QStringLiteral("Categoria 3"));
        dialog.esp_input->setText(QStringLiteral("Espacialidade Nova"));
        dialog.save_evocation();
        window.refresh_evocations_list();
        window.highlight_text(100, 115);
    }
}
BENCHMARK(BM_CodeOneMoreExcerpt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    project = new LargeProject;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete project;
    DatabaseManager::get_instance().close();
    return 0;
}
