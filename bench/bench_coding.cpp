// The reading workspace on a large project: showing a 3,000,000-character transcript with 20,000
// evocations (text laid out and painted, list built), opening the coding dialog and saving one
// more excerpt in a project of 50,000 evocations.
#include "database/DatabaseManager.h"
#include "database/ProjetoRepository.h"
#include "support/ProjectBuilder.h"
#include "ui/coding_dialog/CodingDialog.h"
#include "ui/components/AutocompleteLineEdit.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

constexpr int text_chars = 3000000;
constexpr int evocations = 20000;       // in the interview shown
constexpr int other_evocations = 30000; // in a second interview: 50,000 in the project

struct LargeProject {
    QTemporaryDir dir;
    MainWindow window;

    LargeProject() {
        const QString line = QStringLiteral(
            "Entrevistada: a praça do bairro é onde a gente se encontra, à noite \U0001F333 "
            "é outra coisa; a avenida São João virou só passagem de carro.\n");
        TestSupport::ProjectBuilder builder(dir.path());
        builder.project("Bench")
            .interview(
                TestSupport::Interview("Grande", TestSupport::repeated_text(line, text_chars))
                    .file("grande.txt"))
            .interview(TestSupport::Interview("Outra", line.repeated(100)).file("grande.txt"))
            .categories(40, QStringLiteral("Categoria %1"))
            .spatialities(40, QStringLiteral("Espacialidade %1"));
        const QString& text = builder.text_of(0);
        for (int i = 0; i < evocations + other_evocations; ++i) {
            TestSupport::GeneratedEvocation ev;
            ev.entrevista = i < evocations ? 0 : 1;
            ev.categoria = i % 40;
            ev.espacialidade = (i * 7) % 40;
            ev.start = (i * 149) % (text_chars - 100);
            ev.end = ev.start + 60;
            ev.trecho = text.mid(ev.start, 60);
            ev.elementos = QStringLiteral("praça, rio %1, avenida").arg(i % 90);
            ev.sujeito_relacao = QStringLiteral("vizinho %1").arg(i % 30);
            ev.periodo = QStringLiteral("anos %1").arg(50 + i % 5 * 10);
            builder.evocation(ev);
        }
        builder.commit();
        auto session = DatabaseManager::get_instance().get_session();
        window.project_root = dir.path();
        window.active_project = ProjetoRepository::first(*session);
        window.update_project_ui_state();
        window.refresh_interview_list();
    }
};

LargeProject* project = nullptr;

// Selecting the interview until its first frame is painted: the reader's text laid out and
// drawn, the evocation list built and drawn. Arg 0: selected when none is (the reader and the
// list empty, as after opening the project); arg 1: selected again right after it was left
// (the time also clears the reader and the list of 20,000 items).
void BM_ShowLargeInterview(benchmark::State& state) {
    MainWindow& window = project->window;
    window.resize(1200, 750);
    window.show();
    QPixmap frame(window.size());
    const bool from_shown = state.range(0) == 1;
    for (auto _ : state) {
        if (!from_shown)
            state.PauseTiming();
        window.interview_list->setCurrentRow(-1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!from_shown)
            state.ResumeTiming();
        window.interview_list->setCurrentRow(0);
        window.render(&frame);
        benchmark::DoNotOptimize(window.evocation_list->count());
    }
    state.counters["text_chars"] = text_chars;
    state.counters["evocations"] = project->window.evocation_list->count();
}
BENCHMARK(BM_ShowLargeInterview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opening the coding dialog: its five suggestion lists filled.
void BM_OpenCodingDialog(benchmark::State& state) {
    MainWindow& window = project->window;
    window.interview_list->setCurrentRow(0);
    for (auto _ : state) {
        CodingDialog dialog(window.selected_interview->id, QStringLiteral("praça do bairro"), 100,
                            115, std::nullopt, &window);
        benchmark::DoNotOptimize(dialog.elements_input->items().size());
    }
}
BENCHMARK(BM_OpenCodingDialog)->Unit(benchmark::kMillisecond);

// Save pressed in an open dialog until the list shows the new evocation and its highlight.
void BM_SaveOneMoreExcerpt(benchmark::State& state) {
    MainWindow& window = project->window;
    window.interview_list->setCurrentRow(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto* dialog =
            new CodingDialog(window.selected_interview->id, QStringLiteral("praça do bairro"), 100,
                             115, std::nullopt, &window);
        dialog->cat_input->setText(QStringLiteral("Categoria 3"));
        dialog->esp_input->setText(QStringLiteral("Espacialidade Nova"));
        state.ResumeTiming();
        dialog->save_evocation();
        window.show_saved_evocation(dialog->saved_evocation_id(), 100, 115);
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveOneMoreExcerpt)->Unit(benchmark::kMillisecond);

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
