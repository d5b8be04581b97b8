#pragma once

#include <QColor>

// Sequential colour maps for the crossover heatmap; t runs from 0 (low end) to 1 (high end).
namespace ColorMaps {

QColor plasma(double t);
QColor ylorrd(double t);
// plasma for dark chart palettes, YlOrRd for light ones.
QColor for_palette(bool is_dark, double t);

} // namespace ColorMaps
