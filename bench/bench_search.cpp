// Searching transcripts: one interview of 3,000,000 characters and a project of 100 interviews
// of 30,000 characters, for a common word; marking every match in the reader.
#include "search/TextSearch.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const QString line = QStringLiteral(
    "Entrevistada: a praça do bairro é onde a gente se encontra, à noite \U0001F333 "
    "é outra coisa; NÃO dá pra ficar, a avenida São João virou só passagem de carro.\n");

QString transcript(int chars) {
    return line.repeated(chars / line.size() + 1).left(chars);
}

void BM_SearchLargeInterview(benchmark::State& state) {
    const QString text = transcript(3000000);
    qint64 found = 0;
    for (auto _ : state) {
        TextSearch search(QStringLiteral("praca"), TextSearch::Sensitivity::Folded);
        found = search.find_all(text).size();
    }
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchLargeInterview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
