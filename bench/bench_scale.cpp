// A research group's archive: 1,000,000 evocations over 300 interviews of 30,000 characters,
// 200 categories, 50 spatialities and 300 subjects. Showing an interview, refreshing the
// reports, searching the project, exporting the evocation CSV (the reference of the ratios) and
// the REFI-QDA project, importing that project, and merging a second coder's project of the
// same size.
//
// Building the two projects takes minutes, so they are built once into a folder that outlives
// the process (CORVELO_BENCH_SCALE_DIR, or corvelo-bench-1m in the temporary folder) and reused:
// run the program with --prepare first (it builds what is missing, opens both projects once and
// writes the REFI-QDA file the import reads), so that no measured process pays for it. The
// projects are written as a project of an earlier version left them, without the indexes that
// opening adds, so the same files serve a build of any version.
#include "database/DatabaseManager.h"
#include "database/ProjetoRepository.h"
#include "exchange/QdpxExport.h"
#include "exchange/QdpxImport.h"
#include "exporters/ExportService.h"
#include "search/ProjectSearch.h"
#include "support/ProjectBuilder.h"
#include "team/EvocationMerge.h"
#include "ui/main_window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

constexpr int interview_count = 300;
constexpr int evocation_count = 1000000;
constexpr int text_length = 30000;
constexpr int category_count = 200;
constexpr int spatiality_count = 50;
// The word searched: in one of the 28 sentences the transcripts are made of, so about one
// sentence in 28 holds it (some 5,400 hits in the 9,000,000 characters).
const QString searched_word = QStringLiteral("ribeirao");

QString folder() {
    const QByteArray chosen = qgetenv("CORVELO_BENCH_SCALE_DIR");
    return chosen.isEmpty() ? QDir::temp().filePath(QStringLiteral("corvelo-bench-1m"))
                            : QString::fromLocal8Bit(chosen);
}
QString path_in(const QString& name) {
    return QDir(folder()).filePath(name);
}
QString project_a() {
    return path_in(QStringLiteral("a/projeto.tavessa"));
}
QString project_b() {
    return path_in(QStringLiteral("b/projeto.tavessa"));
}
QString exchange_file() {
    return path_in(QStringLiteral("a.qdpx"));
}
QString ready_mark() {
    return path_in(QStringLiteral("pronto"));
}

const QStringList sentences = {
    QStringLiteral("Na beira do ribeirão a gente pescava no fim da tarde. "),
    QStringLiteral("A praça do bairro é onde a gente se encontra depois do trabalho. "),
    QStringLiteral("Quando chove a rua de baixo alaga e ninguém passa. "),
    QStringLiteral("A escola fica longe, meus filhos pegam dois ônibus. "),
    QStringLiteral("Antigamente era tudo mato, depois vieram as casas. "),
    QStringLiteral("O posto de saúde abre só de manhã e a fila dobra a esquina. "),
    QStringLiteral("À noite eu não saio, a avenida fica escura. "),
    QStringLiteral("Minha mãe veio do interior nos anos setenta. "),
    QStringLiteral("O mercado da esquina fechou e agora compramos no centro. "),
    QStringLiteral("A igreja organiza a festa junina todo ano. "),
    QStringLiteral("Os vizinhos se conhecem desde pequenos, é uma família. "),
    QStringLiteral("A linha do trem separa a vila do resto da cidade. "),
    QStringLiteral("No campinho os meninos jogam bola até escurecer. "),
    QStringLiteral("Tem dia que falta água e a gente enche os baldes. "),
    QStringLiteral("A associação de moradores conseguiu o asfalto. "),
    QStringLiteral("Eu trabalho de diarista em três casas do outro lado. "),
    QStringLiteral("O ponto de ônibus não tem cobertura nenhuma. "),
    QStringLiteral("A polícia passa pouco por aqui, só quando tem briga. "),
    QStringLiteral("Minha avó plantava horta no quintal dos fundos. "),
    QStringLiteral("A creche é comunitária, as mães se revezam. "),
    QStringLiteral("O baile de sábado junta gente de toda a região. "),
    QStringLiteral("A ponte velha caiu na enchente e nunca refizeram. "),
    QStringLiteral("Quem tem carro deixa na rua porque não há garagem. "),
    QStringLiteral("O cemitério fica no alto do morro, perto da caixa d'água. "),
    QStringLiteral("As crianças brincam na calçada enquanto os pais conversam. "),
    QStringLiteral("A feira de domingo vende de tudo, até galinha viva. "),
    QStringLiteral("Depois da fábrica fechar muita gente foi embora. "),
    QStringLiteral("Eu gosto daqui, mas queria mais segurança. "),
};

// One coder's project. The second coder moves some starts, recodes some spatialities and
// leaves some excerpts out, as in a real pair of codings.
void build(const QString& root, const QString& coder, const QStringList& texts, bool second) {
    auto builder = TestSupport::ProjectBuilder::without_opening(root);
    builder.project(QStringLiteral("Arquivo do grupo"))
        .project_coder(coder)
        .categories(category_count, QStringLiteral("Categoria %1"))
        .spatialities(spatiality_count, QStringLiteral("Espacialidade %1"));
    qint64 n = 0;
    for (int i = 0; i < interview_count; ++i) {
        const QString subject = QStringLiteral("SUJ_%1").arg(i, 3, 10, QLatin1Char('0'));
        builder.subject(subject, [i](Sujeito& s) {
            s.genero = i % 3 == 0 ? QStringLiteral("Masculino") : QStringLiteral("Feminino");
            s.idade = 18 + (i * 7) % 60;
            s.bairro = QStringLiteral("Bairro %1").arg(i % 12);
        });
        builder.interview(
            TestSupport::Interview(QStringLiteral("Entrevista %1").arg(i, 3, 10, QLatin1Char('0')),
                                   texts[i])
                .subject(subject));
        const QString& text = texts[i];
        const int here =
            evocation_count / interview_count + (i < evocation_count % interview_count ? 1 : 0);
        for (int k = 0; k < here; ++k, ++n) {
            if (second && n % 11 == 0)
                continue;
            qint64 start = qint64(k) * (text_length - 120) / here + (second && n % 3 == 0);
            qint64 end = start + 30 + n % 90;
            while (text.at(start).isSpace())
                ++start;
            while (text.at(end - 1).isSpace())
                --end;
            TestSupport::GeneratedEvocation ev;
            ev.entrevista = i;
            ev.sujeito = i;
            ev.categoria = (n * 7) % category_count;
            ev.espacialidade = (n * 13 + (second && n % 5 == 0 ? 1 : 0)) % spatiality_count;
            ev.start = start;
            ev.end = end;
            ev.elementos = QStringLiteral("praça, rio %1").arg(n % 40);
            if (n % 4 == 0)
                ev.sujeito_relacao = QStringLiteral("vizinho %1").arg(n % 30);
            if (n % 5 == 0)
                ev.periodo = QStringLiteral("anos %1").arg(50 + n % 5 * 10);
            if (n % 10 == 0)
                ev.observacoes = QStringLiteral("nota\ncom duas linhas");
            builder.evocation(ev);
        }
    }
    builder.commit();
}

// Builds what is missing, then opens both projects as the program opens a project (which
// makes anything it makes at opening, once) and writes the REFI-QDA file of the first.
void prepare() {
    if (!QFileInfo::exists(ready_mark())) {
        QDir(folder()).removeRecursively();
        TestSupport::SeededRandom random(20261218, 8);
        QStringList texts;
        for (int i = 0; i < interview_count; ++i)
            texts << TestSupport::transcript(QStringLiteral("Entrevista %1. ").arg(i), sentences,
                                             text_length, random);
        build(path_in(QStringLiteral("a")), QStringLiteral("Ana"), texts, false);
        build(path_in(QStringLiteral("b")), QStringLiteral("Bruno"), texts, true);
        QFile mark(ready_mark());
        if (!mark.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(ready_mark()));
    }
    DatabaseManager::get_instance().initialize_db(project_b());
    DatabaseManager::get_instance().initialize_db(project_a());
    if (!QFileInfo::exists(exchange_file()))
        QdpxExport::export_project(exchange_file());
    DatabaseManager::get_instance().close();
}

void open_a() {
    if (!QFileInfo::exists(ready_mark()))
        qFatal("run bench_scale --prepare first");
    DatabaseManager::get_instance().initialize_db(project_a());
}

// Selecting an interview until its first frame is painted (text laid out and drawn, evocation
// list built and drawn), from no interview shown; each turn another interview, so that its
// rows are not the ones the turn before left in memory.
void BM_ScaleShowInterview(benchmark::State& state) {
    open_a();
    MainWindow window;
    window.project_root = QFileInfo(project_a()).absolutePath();
    window.active_project =
        ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
    window.update_project_ui_state();
    window.refresh_interview_list();
    window.resize(1200, 750);
    window.show();
    QPixmap frame(window.size());
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.interview_list->setCurrentRow(-1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        turn = (turn + 37) % interview_count;
        state.ResumeTiming();
        window.interview_list->setCurrentRow(turn);
        window.render(&frame);
        benchmark::DoNotOptimize(window.evocation_list->count());
    }
    state.counters["evocations_shown"] = window.evocation_list->count();
}
BENCHMARK(BM_ScaleShowInterview)->Unit(benchmark::kMillisecond);

void BM_ScaleReportRefresh(benchmark::State& state) {
    open_a();
    MainWindow window;
    window.project_root = QFileInfo(project_a()).absolutePath();
    window.active_project =
        ProjetoRepository::first(*DatabaseManager::get_instance().get_session());
    window.update_project_ui_state();
    for (auto _ : state)
        window.generate_project_reports_silent();
}
BENCHMARK(BM_ScaleReportRefresh)->Unit(benchmark::kMillisecond);

void BM_ScaleSearchProject(benchmark::State& state) {
    open_a();
    auto session = DatabaseManager::get_instance().get_session();
    qint64 hits = 0;
    for (auto _ : state)
        hits = ProjectSearch::search(*session, searched_word, TextSearch::Sensitivity::Folded)
                   .hits.size();
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_ScaleSearchProject)->Unit(benchmark::kMillisecond);

// The reference of the ratios below.
void BM_ScaleExportCsv(benchmark::State& state) {
    open_a();
    const QString path = path_in(QStringLiteral("todas_as_evocacoes.csv"));
    for (auto _ : state)
        ExportService::export_evocations_to_csv(path);
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ScaleExportCsv)->Unit(benchmark::kMillisecond);

void BM_ScaleExportQdpx(benchmark::State& state) {
    open_a();
    const QString path = path_in(QStringLiteral("exportado.qdpx"));
    for (auto _ : state)
        QdpxExport::export_project(path);
    state.counters["file_bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ScaleExportQdpx)->Unit(benchmark::kMillisecond);

// The first project's REFI-QDA file read back as a new project, the mapping its own.
void BM_ScaleImportQdpx(benchmark::State& state) {
    open_a();
    const QString target = path_in(QStringLiteral("importado"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
        const auto opened = QdpxImport::open(exchange_file());
        const auto summary = QdpxImport::create_project(opened, *opened.corvelo_mapping, target);
        if (summary.evocations != evocation_count)
            state.SkipWithError("not every evocation came back");
    }
    QDir(target).removeRecursively();
}
BENCHMARK(BM_ScaleImportQdpx)->Unit(benchmark::kMillisecond);

// The second coder's project merged into a fresh copy of the first (the copy is not timed; the
// safety copy the merge takes is).
void BM_ScaleMerge(benchmark::State& state) {
    open_a();
    DatabaseManager::get_instance().close();
    auto b = DbSession::open(project_b(), DbAccess::ReadOnly);
    const QString target_folder = path_in(QStringLiteral("alvo"));
    const QString target = QDir(target_folder).filePath(QStringLiteral("projeto.tavessa"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target_folder).removeRecursively();
        QDir().mkpath(target_folder);
        QFile::copy(project_a(), target);
        auto a = DbSession::open(target, DbAccess::ReadWrite);
        state.ResumeTiming();
        const auto summary = EvocationMerge::merge(*a, *b);
        state.counters["merged"] = static_cast<double>(summary.merged);
        state.counters["existing"] = static_cast<double>(summary.existing);
    }
    QDir(target_folder).removeRecursively();
}
BENCHMARK(BM_ScaleMerge)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--prepare") == 0) {
        prepare();
        std::printf("%s\n", qPrintable(folder()));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DatabaseManager::get_instance().close();
    return 0;
}
