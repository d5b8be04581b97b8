#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// Colour themes and the application style sheet.
class Styles {
public:
    // Ordered colour key -> CSS colour text.
    using Palette = QList<QPair<QString, QString>>;
    struct Theme {
        QString id;
        QString label; // menu label
    };

    // Theme id -> palette, in menu order.
    static const QList<QPair<QString, Palette>> THEMES;
    // The reader's highlight: the same in every theme.
    static const QString HIGHLIGHT_BG;
    static const QString HIGHLIGHT_FG;
    // Words found in the reader, and the one the find bar is on.
    static const QString FOUND_BG;
    static const QString CURRENT_FOUND_BG;

    static const QList<Theme>& themes();
    // The palette of the id, or the "dark" one for an id not in THEMES.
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
