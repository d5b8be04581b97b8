#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// The application style sheet, built from the window colours of the theme table (theme/Themes.h).
class Styles {
public:
    // Ordered colour key -> CSS colour text.
    using Palette = QList<QPair<QString, QString>>;

    // The reader's highlight: the same in every theme.
    static const QString HIGHLIGHT_BG;
    static const QString HIGHLIGHT_FG;
    // Words found in the reader, and the one the find bar is on.
    static const QString FOUND_BG;
    static const QString CURRENT_FOUND_BG;

    // The window colours of the id, or the "dark" ones for an id not in the table.
    static const Palette& palette(const QString& theme_name);
    static QString color(const Palette& palette, const QString& key);
    static QString get_theme_qss(const QString& theme_name);

    // A suggestion pop-up is a window of its own, out of reach of the style sheet set on the
    // window it serves: gives it the nearest style sheet above owner.
    static void theme_popup(QAbstractItemView* popup, const QWidget* owner);

    // The stored theme id ("dark" when nothing is stored) and its writer.
    static QString stored_theme();
    static void store_theme(const QString& theme_name);
};
