#pragma once

#include "charts/CrossoverMatrix.h"
#include "models/EvocationFilter.h"
#include "network/NetworkService.h"
#include "theme/ChartPalette.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class DbSession;

// A project's report: the two frequency charts, the crossover matrix and its heatmap, and the
// network metrics, all from one read of the evocations' (category, spatiality) pairs. The
// window's reports tab and the command line both make and write it here.
class ReportService {
public:
    struct Report {
        QList<QPair<QString, qint64>> category_counts; // largest first, equal counts by name
        QList<QPair<QString, qint64>> spatiality_counts;
        CrossoverMatrix matrix;
        NetworkMetrics metrics;
        QImage category_chart;
        QImage spatiality_chart;
        QImage heatmap;
    };

    // Over the evocations of filter (all of them when it is empty); a filtered report's
    // titles name its recorte and the count it covers.
    static Report build(DbSession& session, const ChartPalette& palette,
                        const EvocationFilter& filter = {});

    // The same without the images: the counts, the matrix and the metrics (a query and some
    // arithmetic, cheap enough to follow every coding change).
    static Report figures(DbSession& session, const EvocationFilter& filter = {});

    // The images' file names in the "graficos" folder.
    static const QString category_chart_file;
    static const QString spatiality_chart_file;
    static const QString heatmap_file;
    // Writes the three images into folder (created when missing); returns their paths. A
    // suffix goes before each file's extension (a filtered report's own names).
    static QStringList save_images(const Report& report, const QString& folder,
                                   const QString& suffix = {});

    // The matrix in the program's CSV form: a corner cell, then the spatialities; one row per
    // category with its counts.
    static void write_matrix_csv(const CrossoverMatrix& matrix, const QString& path);
    // The network metrics as a JSON object.
    static void write_metrics_json(const NetworkMetrics& metrics, const QString& path);
};
