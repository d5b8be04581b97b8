#pragma once

#include "charts/ChartPalette.h"
#include "charts/CrossoverMatrix.h"

#include <QList>
#include <QPair>
#include <QString>

class QCustomPlot;

// Draws the project's frequency charts and crossover heatmap into PNG files, in the colours of
// the stored theme. Reads the open project afresh at every call; throws AppError.
class ChartService {
public:
    static constexpr int bar_chart_width = 1200;
    static constexpr int bar_chart_height = 750;
    static constexpr int heatmap_width = 1500;
    static constexpr int heatmap_height = 1200;
    static constexpr int bars_shown = 15;

    static ChartPalette get_theme_colors();
    static QString generate_category_frequency_chart(const QString& path);
    static QString generate_spatiality_frequency_chart(const QString& path);
    static CrossoverMatrix get_crossover_matrix();
    static QString generate_crossover_matrix_heatmap(const QString& path);

private:
    static void _apply_style(QCustomPlot& plot, const ChartPalette& palette);
    static QString frequency_chart(const QString& path, const QList<QPair<QString, qint64>>& counts,
                                   const QString& bar_color, const QString& title,
                                   const QString& empty_title);
};
