#include "charts/ChartService.h"

#include "charts/ColorMaps.h"
#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/SafeFile.h"
#include "common/ThemeSettings.h"
#include "database/DatabaseManager.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

// Sizes are given in points at the images' 150 dots per inch and drawn in pixels.
constexpr double dots_per_inch = 150.0;
int px(double points) {
    return static_cast<int>(std::lround(points * dots_per_inch / 72.0));
}

const QString grid_layer = QStringLiteral("grid_above");
const QString label_layer = QStringLiteral("labels");

QFont chart_font(int pixel_size, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, pixel_size));
    font.setBold(bold);
    return font;
}

QString elided(const QString& text, const QFont& font, int max_width) {
    // Keep both ends: names often differ only at one of them.
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, max_width);
}

// 1, 2 or 5 times a power of ten, so that about `wanted` steps cover the range.
double nice_step(double range, int wanted) {
    const double raw = std::max(1.0, range / std::max(1, wanted));
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * magnitude >= raw)
            return factor * magnitude;
    return 10.0 * magnitude;
}

QSharedPointer<QCPAxisTickerFixed> integer_ticker(double range) {
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(nice_step(range, 6));
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    return ticker;
}

// Axis line, ticks and texts of every axis, the colour bar's included.
void style_axis(QCPAxis* axis, const ChartPalette& palette) {
    const QColor text(palette.text);
    axis->setBasePen(QPen(QColor(palette.border), 1.5));
    axis->setTickPen(QPen(text, 1.5));
    axis->setSubTicks(false);
    axis->setTickLengthIn(0);
    axis->setTickLengthOut(px(3.5));
    axis->setTickLabelColor(text);
    axis->setLabelColor(text);
    axis->setTickLabelFont(chart_font(px(9)));
    axis->setLabelFont(chart_font(px(10)));
}

void set_title(QCustomPlot& plot, const QString& title, const ChartPalette& palette) {
    plot.plotLayout()->insertRow(0);
    auto* element = new QCPTextElement(&plot, title, chart_font(px(14), true));
    element->setTextColor(QColor(palette.text));
    element->setMargins(QMargins(0, px(8), 0, px(6)));
    plot.plotLayout()->addElement(0, 0, element);
}

void show_placeholder(QCustomPlot& plot, const QString& text, const ChartPalette& palette) {
    auto* item = new QCPItemText(&plot);
    item->setLayer(label_layer);
    item->setClipToAxisRect(false);
    item->position->setType(QCPItemPosition::ptAxisRectRatio);
    item->position->setCoords(0.5, 0.5);
    item->setPositionAlignment(Qt::AlignCenter);
    item->setText(text);
    item->setFont(chart_font(px(12)));
    item->setColor(QColor(palette.text));
}

// Tick labels for a list of names at positions 0..n-1 (or as given), shrunk and thinned so that
// neighbouring labels never overlap, and cut to max_width.
QSharedPointer<QCPAxisTickerText> name_ticker(const QStringList& names, const QList<double>& keys,
                                              double slot_pixels, int max_width, QFont& font) {
    const int size = std::clamp(static_cast<int>(slot_pixels * 0.8), 9, px(9));
    font = chart_font(size);
    const int every =
        std::max(1, static_cast<int>(std::ceil((size + 2) / std::max(1.0, slot_pixels))));
    QSharedPointer<QCPAxisTickerText> ticker(new QCPAxisTickerText);
    for (int i = 0; i < names.size(); i += every)
        ticker->addTick(keys.at(i), elided(names.at(i), font, max_width));
    return ticker;
}

// Lays the chart out at its final size and centres the title over the plot area, which the
// tick labels on the left (and a colour bar on the right) push off the image's centre.
void centre_title(QCustomPlot& plot, int width, int height) {
    plot.setViewport(QRect(0, 0, width, height));
    for (const auto step :
         {QCPLayoutElement::upPreparation, QCPLayoutElement::upMargins, QCPLayoutElement::upLayout})
        plot.plotLayout()->update(step);
    auto* title = qobject_cast<QCPTextElement*>(plot.plotLayout()->element(0, 0));
    if (!title)
        return;
    // Never so far that the widest line of the title no longer fits in the image.
    const QFontMetrics metrics(title->font());
    int widest = 0;
    for (const QString& line : title->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int room = std::max(0, width - widest - px(16));
    const int shift = std::clamp(2 * (plot.axisRect()->center().x() - width / 2), -room, room);
    const QMargins margins = title->margins();
    title->setMargins(
        QMargins(std::max(0, shift), margins.top(), std::max(0, -shift), margins.bottom()));
}

QImage rendered(QCustomPlot& plot, int width, int height) {
    centre_title(plot, width, height);
    QImage image = plot.toPixmap(width, height, 1.0).toImage();
    const int dots_per_meter = static_cast<int>(dots_per_inch / 0.0254);
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    return image;
}

struct FrequencyChart {
    QList<QPair<QString, qint64>> counts; // name, count; largest first
    QString bar_color;
    QString title;
    QString empty_title;
};

void draw_frequency_chart(QCustomPlot& plot, const FrequencyChart& chart,
                          const ChartPalette& palette) {
    QCPAxis* count_axis = plot.xAxis;
    QCPAxis* name_axis = plot.yAxis;
    if (chart.counts.isEmpty()) {
        show_placeholder(
            plot, QCoreApplication::translate("ChartService", "Nenhuma evocação registrada ainda."),
            palette);
        set_title(plot, chart.empty_title, palette);
        return;
    }
    const QList<QPair<QString, qint64>> shown = chart.counts.mid(0, ChartService::bars_shown);
    const int n = static_cast<int>(shown.size());
    // Slot 0 (the largest count) sits at the top.
    QStringList names;
    QList<double> keys;
    QVector<double> bar_keys, values;
    qint64 largest = 0;
    for (int i = 0; i < n; ++i) {
        names << shown[i].first;
        keys << static_cast<double>(n - i);
        bar_keys << static_cast<double>(n - i);
        values << static_cast<double>(shown[i].second);
        largest = std::max(largest, shown[i].second);
    }
    QFont tick_font;
    const double plot_height = ChartService::bar_chart_height - px(70);
    name_axis->setTicker(
        name_ticker(names, keys, plot_height / n, ChartService::bar_chart_width * 0.32, tick_font));
    name_axis->setTickLabelFont(tick_font);
    name_axis->setRange(0.5, n + 0.5);

    auto* bars = new QCPBars(name_axis, count_axis);
    QColor fill(chart.bar_color);
    fill.setAlphaF(0.9);
    bars->setBrush(fill);
    bars->setPen(Qt::NoPen);
    bars->setWidth(0.6);
    bars->setData(bar_keys, values, true);

    // Room right of the longest bar for its count label.
    count_axis->setRange(0, static_cast<double>(largest) * 1.15 + 0.5);
    count_axis->setTicker(integer_ticker(static_cast<double>(largest)));
    count_axis->setLabel(
        QCoreApplication::translate("ChartService", "Frequência (Número de Evocações)"));

    for (int i = 0; i < n; ++i) {
        auto* label = new QCPItemText(&plot);
        label->setLayer(label_layer);
        label->position->setCoords(values[i], bar_keys[i]);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setPadding(QMargins(px(5), 0, 0, 0));
        label->setText(QString::number(shown[i].second));
        label->setFont(chart_font(px(9), true));
        label->setColor(QColor(palette.text));
    }
    set_title(plot, chart.title, palette);
}

QList<QPair<QString, qint64>> as_pairs(const QList<EvocacaoRepository::NameCount>& counts) {
    QList<QPair<QString, qint64>> pairs;
    for (const auto& count : counts)
        pairs.append({count.nome, count.count});
    return pairs;
}

QCPColorGradient gradient_for(const ChartPalette& palette) {
    QMap<double, QColor> stops;
    const int count = palette.is_dark ? 256 : 9;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / (count - 1);
        stops.insert(
            t, ColorMaps::for_palette(palette.is_dark, palette.is_dark ? (i + 0.5) / 256.0 : t));
    }
    QCPColorGradient gradient;
    gradient.setColorStops(stops);
    gradient.setColorInterpolation(QCPColorGradient::ciRGB);
    gradient.setLevelCount(350);
    return gradient;
}

// The colour map data needs two cells per axis at least: a single row or column becomes two
// half-cells carrying the same value.
QCPColorMapData* map_data(const CrossoverMatrix& matrix) {
    const int columns = static_cast<int>(matrix.column_labels.size());
    const int rows = static_cast<int>(matrix.row_labels.size());
    const int key_size = std::max(2, columns);
    const int value_size = std::max(2, rows);
    const QCPRange key_range = columns > 1 ? QCPRange(0, columns - 1) : QCPRange(-0.25, 0.25);
    const QCPRange value_range = rows > 1 ? QCPRange(0, rows - 1) : QCPRange(-0.25, 0.25);
    auto* data = new QCPColorMapData(key_size, value_size, key_range, value_range);
    for (int k = 0; k < key_size; ++k)
        for (int v = 0; v < value_size; ++v)
            data->setCell(k, v,
                          static_cast<double>(
                              matrix.counts[std::min(v, rows - 1)][std::min(k, columns - 1)]));
    return data;
}

// A title with the recorte it covers on a second line.
QString with_recorte(const QString& title, const QString& recorte) {
    return recorte.isEmpty() ? title : title + QLatin1Char('\n') + recorte;
}

void draw_heatmap(QCustomPlot& plot, const CrossoverMatrix& matrix, const ChartPalette& palette,
                  const QString& recorte) {
    const int columns = static_cast<int>(matrix.column_labels.size());
    const int rows = static_cast<int>(matrix.row_labels.size());
    QCPAxis* column_axis = plot.xAxis;
    QCPAxis* row_axis = plot.yAxis;

    auto* map = new QCPColorMap(column_axis, row_axis);
    map->setData(map_data(matrix), false);
    map->setInterpolate(false);
    map->setGradient(gradient_for(palette));
    const double low = static_cast<double>(matrix.min_count());
    const double high = static_cast<double>(matrix.max_count());
    map->setDataRange(high > low ? QCPRange(low, high) : QCPRange(low, low + 1));

    column_axis->setRange(-0.5, columns - 0.5);
    row_axis->setRange(-0.5, rows - 0.5);
    row_axis->setRangeReversed(true); // first category at the top

    QList<double> column_keys, row_keys;
    for (int j = 0; j < columns; ++j)
        column_keys << j;
    for (int i = 0; i < rows; ++i)
        row_keys << i;
    const double plot_width = ChartService::heatmap_width * 0.62;
    const double plot_height = ChartService::heatmap_height * 0.62;
    QFont column_font, row_font;
    // Rotated labels stand 45 degrees apart: their gap is the slot times sin 45.
    column_axis->setTicker(name_ticker(matrix.column_labels, column_keys,
                                       plot_width / columns * 0.7071, px(150), column_font));
    column_axis->setTickLabelFont(column_font);
    column_axis->setTickLabelRotation(-45);
    row_axis->setTicker(name_ticker(matrix.row_labels, row_keys, plot_height / rows,
                                    ChartService::heatmap_width * 0.25, row_font));
    row_axis->setTickLabelFont(row_font);

    auto* scale = new QCPColorScale(&plot);
    plot.plotLayout()->addElement(0, 1, scale);
    scale->setType(QCPAxis::atRight);
    scale->setBarWidth(px(10));
    scale->setDataRange(map->dataRange());
    scale->setGradient(map->gradient());
    map->setColorScale(scale);
    QCPAxis* scale_axis = scale->axis();
    scale_axis->setLabel(QCoreApplication::translate("ChartService", "Frequência de Evocações"));
    scale_axis->setTicker(integer_ticker(high - low));
    style_axis(scale_axis, palette);
    auto* margins = new QCPMarginGroup(&plot);
    plot.axisRect()->setMarginGroup(QCP::msTop | QCP::msBottom, margins);
    scale->setMarginGroup(QCP::msTop | QCP::msBottom, margins);

    // Counts in the cells, when a cell can hold them.
    const double cell_height = plot_height / rows;
    const double cell_width = plot_width / columns;
    const int digits = static_cast<int>(QString::number(matrix.max_count()).size());
    const int label_size = static_cast<int>(
        std::min({cell_height * 0.55, cell_width / (0.75 * digits + 0.5), double(px(9))}));
    if (label_size >= 8) {
        const QFont font = chart_font(label_size, true);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                const qint64 count = matrix.counts[i][j];
                auto* label = new QCPItemText(&plot);
                label->setLayer(label_layer);
                label->position->setCoords(j, i);
                label->setPositionAlignment(Qt::AlignCenter);
                label->setText(QString::number(count));
                label->setFont(font);
                const bool black = !palette.is_dark || count > high / 2.0;
                label->setColor(black ? Qt::black : Qt::white);
            }
        }
    }
    set_title(
        plot,
        with_recorte(QCoreApplication::translate(
                         "ChartService", "Matriz de Cruzamento: Categorias vs Espacialidades"),
                     recorte),
        palette);
}

} // namespace

ChartPalette ChartService::get_theme_colors() {
    return ChartPalette::for_theme(ThemeSettings::stored_theme());
}

void ChartService::_apply_style(QCustomPlot& plot, const ChartPalette& palette) {
    const QColor text(palette.text);
    plot.setBackground(QBrush(QColor(palette.bg_panel)));
    plot.axisRect()->setBackground(QBrush(QColor(palette.bg_main)));
    plot.setAntialiasedElements(QCP::aeAll);

    // Grid above the bars and cells, below every text.
    plot.addLayer(grid_layer, plot.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    plot.addLayer(label_layer, plot.layer(grid_layer), QCustomPlot::limAbove);
    QColor grid = text;
    grid.setAlphaF(palette.is_dark ? 0.1 : 0.3);
    for (QCPAxis* axis : {plot.xAxis, plot.yAxis}) {
        style_axis(axis, palette);
        axis->grid()->setLayer(grid_layer);
        axis->grid()->setPen(QPen(grid, 1, Qt::DashLine));
        axis->grid()->setZeroLinePen(Qt::NoPen);
        axis->grid()->setVisible(true);
    }
    plot.xAxis2->setVisible(false);
    plot.yAxis2->setVisible(false);
}

QImage ChartService::render_frequency_chart(const QList<QPair<QString, qint64>>& counts,
                                            const QString& bar_color, const QString& title,
                                            const QString& empty_title,
                                            const ChartPalette& palette) {
    QCustomPlot plot;
    plot.resize(bar_chart_width, bar_chart_height);
    _apply_style(plot, palette);
    draw_frequency_chart(plot, {counts, bar_color, title, empty_title}, palette);
    return rendered(plot, bar_chart_width, bar_chart_height);
}

QImage ChartService::render_category_chart(const QList<QPair<QString, qint64>>& counts,
                                           const ChartPalette& palette, const QString& recorte) {
    return render_frequency_chart(
        counts, palette.primary,
        with_recorte(
            QCoreApplication::translate("ChartService", "Categorias Discursivas mais Frequentes"),
            recorte),
        with_recorte(
            QCoreApplication::translate("ChartService", "Frequência de Categorias Discursivas"),
            recorte),
        palette);
}

QImage ChartService::render_spatiality_chart(const QList<QPair<QString, qint64>>& counts,
                                             const ChartPalette& palette, const QString& recorte) {
    return render_frequency_chart(
        counts, palette.secondary,
        with_recorte(QCoreApplication::translate("ChartService",
                                                 "Espacialidades Discursivas mais Frequentes"),
                     recorte),
        with_recorte(
            QCoreApplication::translate("ChartService", "Frequência de Espacialidades Discursivas"),
            recorte),
        palette);
}

void ChartService::save_png(const QImage& image, const QString& path) {
    FileOps::make_path(QFileInfo(path).absolutePath());
    // Through a SafeFile: a failed write (a full disk) leaves the earlier image in place.
    SafeFile file(path);
    file.open_for_writing();
    if (image.isNull() || !image.save(&file, "PNG", png_quality))
        file.abandon(
            QCoreApplication::translate("ChartService", "Não foi possível gravar a imagem '%1'.")
                .arg(path));
    file.commit();
}

QString ChartService::generate_category_frequency_chart(const QString& path) {
    auto session = DatabaseManager::get_instance().get_session();
    save_png(render_category_chart(as_pairs(EvocacaoRepository::count_by_category(*session)),
                                   get_theme_colors()),
             path);
    return path;
}

QString ChartService::generate_spatiality_frequency_chart(const QString& path) {
    auto session = DatabaseManager::get_instance().get_session();
    save_png(render_spatiality_chart(as_pairs(EvocacaoRepository::count_by_spatiality(*session)),
                                     get_theme_colors()),
             path);
    return path;
}

CrossoverMatrix ChartService::get_crossover_matrix() {
    auto session = DatabaseManager::get_instance().get_session();
    return crossover_matrix(*session, EvocacaoRepository::count_by_pair(*session));
}

CrossoverMatrix ChartService::crossover_matrix(DbSession& session,
                                               const QList<EvocacaoRepository::PairCount>& pairs) {
    CrossoverMatrix matrix;
    // SQLite's own text order is code-point order: the names arrive sorted.
    matrix.row_labels = CategoriaRepository::all_names(session);
    matrix.column_labels = EspacialidadeRepository::all_names(session);
    QHash<QString, int> row_of, column_of;
    for (int i = 0; i < matrix.row_labels.size(); ++i)
        row_of.insert(matrix.row_labels[i], i);
    for (int j = 0; j < matrix.column_labels.size(); ++j)
        column_of.insert(matrix.column_labels[j], j);
    matrix.counts = QList<QList<qint64>>(matrix.row_labels.size(),
                                         QList<qint64>(matrix.column_labels.size(), 0));
    for (const auto& pair : pairs)
        matrix
            .counts[row_of.value(pair.categoria_nome)][column_of.value(pair.espacialidade_nome)] +=
            pair.count;
    return matrix;
}

QString ChartService::generate_crossover_matrix_heatmap(const QString& path) {
    save_png(render_heatmap(get_crossover_matrix(), get_theme_colors()), path);
    return path;
}

QImage ChartService::render_heatmap(const CrossoverMatrix& matrix, const ChartPalette& palette,
                                    const QString& recorte) {
    QCustomPlot plot;
    plot.resize(heatmap_width, heatmap_height);
    _apply_style(plot, palette);
    if (matrix.is_empty() || matrix.max_count() == 0) {
        show_placeholder(plot,
                         QCoreApplication::translate(
                             "ChartService", "Nenhum cruzamento de evocações registrado ainda."),
                         palette);
        set_title(
            plot,
            with_recorte(QCoreApplication::translate(
                             "ChartService", "Matriz de Cruzamento (Categorias x Espacialidades)"),
                         recorte),
            palette);
    } else {
        draw_heatmap(plot, matrix, palette, recorte);
    }
    return rendered(plot, heatmap_width, heatmap_height);
}

QImage ChartService::render_column_shares(const QStringList& rows, const QStringList& columns,
                                          const QList<QList<qint64>>& counts, const QString& title,
                                          const ChartPalette& palette) {
    QCustomPlot plot;
    plot.resize(bar_chart_width, bar_chart_height);
    _apply_style(plot, palette);
    set_title(plot, title, palette);
    QList<double> keys;
    for (qsizetype j = 0; j < columns.size(); ++j)
        keys << double(j);
    QList<double> column_total(columns.size(), 0);
    for (const auto& row : counts)
        for (qsizetype j = 0; j < row.size(); ++j)
            column_total[j] += double(row[j]);
    QCPBars* below = nullptr;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
        bars->setName(rows[i]);
        // Hues spread around the wheel, the same lightness in every theme.
        const QColor colour =
            QColor::fromHsl(int(i * 360 / std::max<qsizetype>(1, rows.size())) % 360, 150,
                            palette.is_dark ? 150 : 120);
        bars->setBrush(colour);
        bars->setPen(QPen(QColor(palette.bg_main), 1));
        bars->setWidth(0.6);
        QList<double> shares;
        for (qsizetype j = 0; j < columns.size(); ++j)
            shares << (column_total[j] > 0 ? 100.0 * double(counts[i][j]) / column_total[j] : 0.0);
        bars->setData(keys, shares);
        if (below)
            bars->moveAbove(below);
        below = bars;
    }
    QFont tick_font;
    plot.xAxis->setTicker(
        name_ticker(columns, keys, double(bar_chart_width) / std::max<qsizetype>(1, columns.size()),
                    bar_chart_width / std::max<int>(1, int(columns.size())), tick_font));
    plot.xAxis->setTickLabelFont(tick_font);
    plot.xAxis->setRange(-0.6, double(columns.size()) / 0.65 - 0.6);
    plot.yAxis->setRange(0, 100);
    plot.yAxis->setLabel(QCoreApplication::translate("ChartService", "% das evocações da coluna"));
    plot.legend->setVisible(true);
    plot.legend->setFont(chart_font(px(8)));
    plot.legend->setTextColor(QColor(palette.text));
    plot.legend->setBrush(QColor(palette.bg_panel));
    plot.legend->setBorderPen(QPen(QColor(palette.border)));
    // The legend at the top right, in a third of the plot kept free of bars.
    plot.axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    return rendered(plot, bar_chart_width, bar_chart_height);
}
