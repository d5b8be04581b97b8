#include "charts/ReportService.h"

#include "charts/ChartService.h"
#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/SafeFile.h"
#include "common/ShownLocale.h"
#include "database/EvocacaoRepository.h"
#include "database/FilterQuery.h"
#include "formats/CsvWriter.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <exception>
#include <future>
#include <vector>

const QString ReportService::category_chart_file = QStringLiteral("frequencia_categorias.png");
const QString ReportService::spatiality_chart_file =
    QStringLiteral("frequencia_espacialidades.png");
const QString ReportService::heatmap_file = QStringLiteral("heatmap_cruzamento.png");

namespace {

using Counts = QList<QPair<QString, qint64>>;

// Totals per key, largest first, equal counts by name in code-point order (as SQL's
// "ORDER BY n DESC, nome" would give them).
Counts totals(const QList<EvocacaoRepository::PairCount>& pairs, bool by_category) {
    QHash<qint64, int> index_of;
    Counts counts;
    for (const auto& pair : pairs) {
        const qint64 key = by_category ? pair.categoria_id : pair.espacialidade_id;
        const auto found = index_of.constFind(key);
        if (found != index_of.constEnd()) {
            counts[found.value()].second += pair.count;
        } else {
            index_of.insert(key, static_cast<int>(counts.size()));
            counts.append(
                {by_category ? pair.categoria_nome : pair.espacialidade_nome, pair.count});
        }
    }
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second
                                    : TextRules::code_point_less(a.first, b.first);
    });
    return counts;
}

} // namespace

namespace {

QList<EvocacaoRepository::PairCount> pairs_of(DbSession& session, const EvocationFilter& filter) {
    return filter.is_empty() ? EvocacaoRepository::count_by_pair(session)
                             : FilterQuery::code_pairs(session, filter);
}

ReportService::Report figures_of(DbSession& session,
                                 const QList<EvocacaoRepository::PairCount>& pairs) {
    ReportService::Report report;
    report.category_counts = totals(pairs, true);
    report.spatiality_counts = totals(pairs, false);
    report.matrix = ChartService::crossover_matrix(session, pairs);
    report.metrics = NetworkService::metrics_of(NetworkService::network_of(pairs));
    return report;
}

} // namespace

ReportService::Report ReportService::figures(DbSession& session, const EvocationFilter& filter) {
    return figures_of(session, pairs_of(session, filter));
}

ReportService::Report ReportService::build(DbSession& session, const ChartPalette& palette,
                                           const EvocationFilter& filter) {
    const auto pairs = pairs_of(session, filter);
    QString recorte;
    if (!filter.is_empty()) {
        qint64 covered = 0;
        for (const auto& pair : pairs)
            covered += pair.count;
        const QLocale shown = shown_locale();
        //: Under a chart's title: the subset's conditions, the evocations it keeps of all
        recorte = QCoreApplication::translate("ReportService", "Recorte: %1 — %2 de %3 evocações")
                      .arg(filter.description(), shown.toString(covered),
                           shown.toString(FilterQuery::count_all(session)));
    }
    Report report = figures_of(session, pairs);
    report.category_chart =
        ChartService::render_category_chart(report.category_counts, palette, recorte);
    report.spatiality_chart =
        ChartService::render_spatiality_chart(report.spatiality_counts, palette, recorte);
    report.heatmap = ChartService::render_heatmap(report.matrix, palette, recorte);
    return report;
}

QStringList ReportService::save_images(const Report& report, const QString& folder,
                                       const QString& suffix) {
    auto named = [&](const QString& file) {
        return QDir(folder).filePath(
            suffix.isEmpty()
                ? file
                : QString(file).replace(QStringLiteral(".png"), suffix + QStringLiteral(".png")));
    };
    const QStringList paths = {named(category_chart_file), named(spatiality_chart_file),
                               named(heatmap_file)};
    // PNG encoding is most of the cost: the three images are encoded side by side.
    const QList<const QImage*> images = {&report.category_chart, &report.spatiality_chart,
                                         &report.heatmap};
    FileOps::make_path(folder);
    std::vector<std::future<void>> writes;
    for (int i = 1; i < images.size(); ++i)
        writes.push_back(std::async(std::launch::async, [&images, &paths, i] {
            ChartService::save_png(*images[i], paths[i]);
        }));
    std::exception_ptr failure;
    try {
        ChartService::save_png(*images[0], paths[0]);
    } catch (...) {
        failure = std::current_exception();
    }
    for (auto& write : writes) {
        try {
            write.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    return paths;
}

void ReportService::write_matrix_csv(const CrossoverMatrix& matrix, const QString& path) {
    CsvWriter writer(path);
    writer.write_row(QStringList{QStringLiteral("categoria \\ espacialidade")} +
                     matrix.column_labels);
    for (int i = 0; i < matrix.row_labels.size(); ++i) {
        writer.add_field(matrix.row_labels[i]);
        for (const qint64 count : matrix.counts[i])
            writer.add_number(count);
        writer.end_row();
    }
    writer.commit();
}

void ReportService::write_metrics_json(const NetworkMetrics& metrics, const QString& path) {
    const QJsonObject object{{QStringLiteral("total_de_nos"), metrics.nodes_count},
                             {QStringLiteral("total_de_arestas"), metrics.edges_count},
                             {QStringLiteral("densidade"), metrics.density},
                             {QStringLiteral("grau_medio"), metrics.avg_degree},
                             {QStringLiteral("mais_conectado"), metrics.most_connected}};
    SafeFile file(path);
    file.open_for_writing();
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (file.write(bytes) != bytes.size())
        file.abandon(path);
    file.commit();
}
