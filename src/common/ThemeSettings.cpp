#include "common/ThemeSettings.h"

#include <QSettings>

namespace ThemeSettings {
namespace {
const QString organisation = QStringLiteral("Corvelo");
const QString application = QStringLiteral("LayoutTheme");
const QString key = QStringLiteral("theme");
} // namespace

QString default_theme() {
    return QStringLiteral("dark");
}

QString stored_theme() {
    const QSettings settings(organisation, application);
    return settings.value(key, default_theme()).toString();
}

void store_theme(const QString& theme_name) {
    QSettings settings(organisation, application);
    settings.setValue(key, theme_name);
}

} // namespace ThemeSettings
