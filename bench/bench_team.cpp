// Two coders' projects of 50,000 evocations each over 100 interviews of 30,000 characters:
// comparing them and merging one into the other, beside the evocation CSV export of one of
// them (the reference, same run).
#include "database/DatabaseManager.h"
#include "exporters/ExportService.h"
#include "support/ProjectBuilder.h"
#include "team/CodingComparison.h"
#include "team/EvocationMerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int interview_count = 100;
constexpr int per_interview = 500;
constexpr int text_length = 30000;

QTemporaryDir* folder = nullptr;

// One coder's project; the second coder moves some boundaries, recodes some spatialities and
// leaves some excerpts out.
void build(const QString& root, const QString& coder, bool second) {
    auto builder = TestSupport::ProjectBuilder::without_opening(root);
    builder.project(QStringLiteral("Bench"))
        .project_coder(coder)
        .categories(200, QStringLiteral("Categoria %1"))
        .spatialities(50, QStringLiteral("Espacialidade %1"));
    const QString text = TestSupport::repeated_text(
        QStringLiteral("A praça do bairro é onde a gente se encontra. "), text_length);
    for (int i = 0; i < interview_count; ++i) {
        const QString title = QStringLiteral("Entrevista %1").arg(i);
        builder.interview(TestSupport::Interview(title, QStringLiteral("%1 ").arg(i) + text)
                              .file(title + ".txt", title + ".txt")); // each text its own
        for (int k = 0; k < per_interview; ++k) {
            const int n = i * per_interview + k;
            if (second && n % 11 == 0)
                continue; // left out
            TestSupport::GeneratedEvocation ev;
            ev.entrevista = i;
            ev.categoria = (n * 7) % 200;
            ev.espacialidade = (n * 13 + (second && n % 5 == 0 ? 1 : 0)) % 50;
            ev.start = k * 58 + (second && n % 3 == 0 ? 4 : 0);
            ev.end = k * 58 + 55;
            ev.elementos = QStringLiteral("praça, rio %1").arg(n % 40);
            builder.evocation(ev);
        }
    }
    builder.commit();
}

QString path_a() {
    return folder->filePath(QStringLiteral("a/projeto.tavessa"));
}
QString path_b() {
    return folder->filePath(QStringLiteral("b/projeto.tavessa"));
}

void build_pair() {
    if (folder)
        return;
    folder = new QTemporaryDir;
    build(folder->filePath(QStringLiteral("a")), QStringLiteral("Ana"), false);
    build(folder->filePath(QStringLiteral("b")), QStringLiteral("Bruno"), true);
    DatabaseManager::get_instance().initialize_db(path_a());
}

void BM_TeamExportCsv(benchmark::State& state) {
    build_pair();
    DatabaseManager::get_instance().initialize_db(path_a());
    for (auto _ : state)
        ExportService::export_evocations_to_csv(folder->filePath(QStringLiteral("a.csv")));
}
BENCHMARK(BM_TeamExportCsv)->Unit(benchmark::kMillisecond);

void BM_CompareCodings(benchmark::State& state) {
    build_pair();
    auto a = DbSession::open(path_a(), DbAccess::ReadOnly);
    auto b = DbSession::open(path_b(), DbAccess::ReadOnly);
    for (auto _ : state) {
        const auto result = CodingComparison::compare(*a, *b);
        benchmark::DoNotOptimize(result.categoria.u_alpha);
    }
}
BENCHMARK(BM_CompareCodings)->Unit(benchmark::kMillisecond);

// Each merge goes into a fresh copy of A (the copy is not timed); the safety copy is.
void BM_MergeCodings(benchmark::State& state) {
    build_pair();
    auto b = DbSession::open(path_b(), DbAccess::ReadOnly);
    const QString target = folder->filePath(QStringLiteral("alvo/projeto.tavessa"));
    QDir(folder->path()).mkpath(QStringLiteral("alvo"));
    for (auto _ : state) {
        state.PauseTiming();
        QDir(folder->filePath(QStringLiteral("alvo"))).removeRecursively();
        QDir(folder->path()).mkpath(QStringLiteral("alvo"));
        QFile::copy(path_a(), target);
        auto a = DbSession::open(target, DbAccess::ReadWrite);
        state.ResumeTiming();
        const auto summary = EvocationMerge::merge(*a, *b);
        state.counters["merged"] = summary.merged;
        state.counters["existing"] = summary.existing;
    }
}
BENCHMARK(BM_MergeCodings)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DatabaseManager::get_instance().close();
    delete folder;
    return 0;
}
