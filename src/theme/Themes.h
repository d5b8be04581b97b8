#pragma once

#include "theme/ChartPalette.h"

#include <QList>
#include <QPair>
#include <QString>

// Colours of the five code groups of a REFI-QDA code book.
struct CodeColours {
    QString categorias;
    QString espacialidades;
    QString elementos;
    QString relacoes;
    QString periodos;
};

// One colour theme: the window's colours by key, and the chart and code colours taken from them.
struct Theme {
    QString id;
    QString label; // menu label, in Portuguese; label_shown() in the chosen language
    // Window colour key -> CSS colour text, in the order the table gives them.
    QList<QPair<QString, QString>> window;
    ChartPalette chart;
    CodeColours codes;

    // The window colour of the key; empty for a key not in the theme.
    QString colour(const QString& key) const;
    QString label_shown() const;
};

namespace Themes {

// Every theme, in menu order; "dark" first.
const QList<Theme>& all();
// The theme of the id, or "dark" for an id not in the table (ids are case-sensitive).
const Theme& find(const QString& id);

} // namespace Themes
