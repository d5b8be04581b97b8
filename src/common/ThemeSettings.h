#pragma once

#include <QString>

// The stored colour theme id, shared by the window style and the charts.
namespace ThemeSettings {

QString default_theme();
// The stored id, "dark" when nothing is stored. Not validated: callers fall back themselves.
QString stored_theme();
void store_theme(const QString& theme_name);

} // namespace ThemeSettings
