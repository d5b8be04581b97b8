#include "theme/ChartPalette.h"

#include "theme/Themes.h"

ChartPalette ChartPalette::for_theme(const QString& theme_name) {
    return Themes::find(theme_name).chart;
}
