// Searching transcripts for a common word: one interview of 3,000,000 characters, and a
// project of 100 interviews of 30,000 characters (read from the database, with context);
// marking every match of the 3,000,000-character interview in the reader.
#include "database/DatabaseManager.h"
#include "search/ProjectSearch.h"
#include "search/TextSearch.h"
#include "support/ProjectBuilder.h"
#include "ui/main_window/ReaderMarks.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

const QString line = QStringLiteral(
    "Entrevistada: a praça do bairro é onde a gente se encontra, à noite \U0001F333 "
    "é outra coisa; NÃO dá pra ficar, a avenida São João virou só passagem de carro.\n");

QString transcript(int chars) {
    return TestSupport::repeated_text(line, chars);
}

void BM_SearchLargeInterview(benchmark::State& state) {
    const QString text = transcript(3000000);
    const QString query = state.range(0) == 0 ? QStringLiteral("praca") : QStringLiteral("a");
    qint64 found = 0;
    for (auto _ : state) {
        TextSearch search(query, TextSearch::Sensitivity::Folded);
        found = search.find_all(text).size();
    }
    state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_SearchLargeInterview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SearchProject(benchmark::State& state) {
    QTemporaryDir dir;
    {
        TestSupport::ProjectBuilder builder(dir.path());
        builder.project("Bench");
        const QString text = transcript(30000);
        for (int i = 0; i < 100; ++i)
            builder.interview(TestSupport::Interview(
                QStringLiteral("Entrevista %1").arg(i, 3, 10, QLatin1Char('0')), text));
        builder.commit();
    }
    auto session = DatabaseManager::get_instance().get_session();
    qint64 hits = 0;
    for (auto _ : state) {
        hits = ProjectSearch::search(*session, QStringLiteral("gente"),
                                     TextSearch::Sensitivity::Folded)
                   .hits.size();
    }
    state.counters["hits"] = static_cast<double>(hits);
    DatabaseManager::get_instance().close();
}
BENCHMARK(BM_SearchProject)->Unit(benchmark::kMillisecond);

// A reader showing the 3,000,000-character transcript, laid out and painted once.
struct LargeReader {
    QTextEdit reader;
    QString text = transcript(3000000);
    QList<TextSearch::Match> matches =
        TextSearch(QStringLiteral("praca"), TextSearch::Sensitivity::Folded).find_all(text);
    LargeReader() {
        reader.resize(800, 600);
        reader.setReadOnly(true);
        reader.setPlainText(text);
        reader.show();
        reader.viewport()->grab();
    }
};

// Every match handed to the reader's marks, and the reader painted.
void BM_MarkAllMatches(benchmark::State& state) {
    LargeReader large;
    ReaderMarks marks(&large.reader);
    int marked = 0;
    for (auto _ : state) {
        marks.set_found(large.matches, 0); // the current match in view, as the find bar leaves it
        benchmark::DoNotOptimize(large.reader.viewport()->grab());
        state.PauseTiming();
        marked = marks.marked_found_count();
        marks.clear_found();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(large.matches.size());
    state.counters["marked"] = marked;
}
BENCHMARK(BM_MarkAllMatches)->Unit(benchmark::kMillisecond);

// The same with every match as an extra selection of the reader: what marking only the
// matches in view saves.
void BM_MarkAllMatchesAsSelections(benchmark::State& state) {
    LargeReader large;
    for (auto _ : state) {
        QList<QTextEdit::ExtraSelection> all;
        for (const auto& m : large.matches) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(large.reader.document());
            s.cursor.setPosition(int(m.start));
            s.cursor.setPosition(int(m.end), QTextCursor::KeepAnchor);
            s.format.setBackground(Qt::cyan);
            all.append(s);
        }
        large.reader.setExtraSelections(all);
        benchmark::DoNotOptimize(large.reader.viewport()->grab());
        state.PauseTiming();
        large.reader.setExtraSelections({});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MarkAllMatchesAsSelections)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
