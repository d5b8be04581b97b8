#include "theme/Themes.h"

#include <QColor>
#include <QCoreApplication>

QString Theme::colour(const QString& key) const {
    for (const auto& [name, value] : window)
        if (name == key)
            return value;
    return {};
}

QString Theme::label_shown() const {
    return QCoreApplication::translate("Themes", label.toUtf8().constData());
}

namespace {

// A theme from its window colours: the charts and the code book take theirs from these, so a
// colour is written once.
// The label is the Portuguese text, translated where it is shown.
Theme make(const QString& id, const char* label, QList<QPair<QString, QString>> window) {
    Theme theme{id, QString::fromUtf8(label), std::move(window), {}, {}};
    const auto c = [&theme](const char* key) { return theme.colour(QLatin1String(key)); };
    theme.chart = {c("BG_MAIN"),
                   c("BG_PANEL"),
                   c("TEXT_MAIN"),
                   c("PRIMARY"),
                   c("SECONDARY"),
                   c("BORDER"),
                   QColor(c("TEXT_MAIN")).lightness() > 128};
    theme.codes = {c("PRIMARY"), c("SECONDARY"), c("SUCCESS"), c("HIGHLIGHT_BG"),
                   c("SUCCESS_HOVER")};
    return theme;
}

} // namespace

// clang-format off
const QList<Theme>& Themes::all() {
    static const QList<Theme> table = {
        make(QStringLiteral("dark"), QT_TRANSLATE_NOOP("Themes", "Escuro (Catppuccin)"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#1e1e2e")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#181825")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#11111b")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#313244")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#cdd6f4")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#a6adc8")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#1e1e2e")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#89b4fa")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#b4befe")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#cba6f7")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#f5c2e7")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#a6e3a1")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#94e2d5")},
          {QStringLiteral("DANGER"), QStringLiteral("#f38ba8")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#eba0ac")},
          {QStringLiteral("BORDER"), QStringLiteral("#45475a")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#89b4fa")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#a6adc8")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(137, 180, 250, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#f9e2af")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#11111b")}}),
        make(QStringLiteral("light"), QT_TRANSLATE_NOOP("Themes", "Claro (Latte)"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#eff1f5")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#e6e9ef")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#dce0e8")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#ccd0da")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#4c4f69")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#6c6f85")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#eff1f5")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#1e66f5")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#7287fd")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#8839ef")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#ea76cb")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#40a02b")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#179287")},
          {QStringLiteral("DANGER"), QStringLiteral("#d20f39")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#e64553")},
          {QStringLiteral("BORDER"), QStringLiteral("#bcc0cc")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#1e66f5")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#6c6f85")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(30, 102, 245, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#df8e1d")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#eff1f5")}}),
        make(QStringLiteral("nord"), QT_TRANSLATE_NOOP("Themes", "Nord (Glacial)"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#2e3440")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#3b4252")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#242933")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#434c5e")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#eceff4")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#d8dee9")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#2e3440")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#88c0d0")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#8fbcbb")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#b48ead")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#d8dee9")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#a3be8c")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#a3be8c")},
          {QStringLiteral("DANGER"), QStringLiteral("#bf616a")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#d08770")},
          {QStringLiteral("BORDER"), QStringLiteral("#4c566a")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#88c0d0")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#d8dee9")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(136, 192, 208, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#ebcb8b")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#2e3440")}}),
        make(QStringLiteral("dracula"), QT_TRANSLATE_NOOP("Themes", "Dracula"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#282a36")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#21222c")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#191a21")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#44475a")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#f8f8f2")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#6272a4")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#282a36")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#ff79c6")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#ff92df")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#bd93f9")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#d6acff")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#50fa7b")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#69ff94")},
          {QStringLiteral("DANGER"), QStringLiteral("#ff5555")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#ff6e6e")},
          {QStringLiteral("BORDER"), QStringLiteral("#44475a")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#bd93f9")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#7b88b8")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(255, 121, 198, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#f1fa8c")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#282a36")}}),
        make(QStringLiteral("gruvbox_dark"), QT_TRANSLATE_NOOP("Themes", "Gruvbox Escuro"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#282828")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#32302f")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#1d2021")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#504945")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#ebdbb2")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#a89984")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#282828")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#fabd2f")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#fe8019")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#8ec07c")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#b8bb26")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#b8bb26")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#8ec07c")},
          {QStringLiteral("DANGER"), QStringLiteral("#fb4934")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#d3869b")},
          {QStringLiteral("BORDER"), QStringLiteral("#665c54")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#fabd2f")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#a89984")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(250, 189, 47, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#d79921")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#282828")}}),
        make(QStringLiteral("gruvbox_light"), QT_TRANSLATE_NOOP("Themes", "Gruvbox Claro"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#fbf1c7")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#f2e5bc")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#f9f5d7")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#ebdbb2")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#282828")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#7c6f64")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#fbf1c7")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#b57614")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#af3a03")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#427b58")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#79740e")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#79740e")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#427b58")},
          {QStringLiteral("DANGER"), QStringLiteral("#9d0006")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#8f3f71")},
          {QStringLiteral("BORDER"), QStringLiteral("#d5c4a1")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#b57614")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#7c6f64")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(181, 118, 20, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#b57614")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#fbf1c7")}}),
        make(QStringLiteral("one_dark"), QT_TRANSLATE_NOOP("Themes", "One Dark"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#282c34")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#21252b")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#1e2227")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#353b45")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#abb2bf")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#5c6370")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#282c34")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#61afef")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#528bff")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#c678dd")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#e06c75")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#98c379")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#56b6c2")},
          {QStringLiteral("DANGER"), QStringLiteral("#e06c75")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#be5046")},
          {QStringLiteral("BORDER"), QStringLiteral("#3e4452")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#61afef")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#828997")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(97, 175, 239, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#e5c07b")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#282c34")}}),
        make(QStringLiteral("forest"), QT_TRANSLATE_NOOP("Themes", "Floresta Negra"),
         {{QStringLiteral("BG_MAIN"), QStringLiteral("#1a2b24")},
          {QStringLiteral("BG_PANEL"), QStringLiteral("#13201a")},
          {QStringLiteral("BG_CARD"), QStringLiteral("#0d1612")},
          {QStringLiteral("BG_INPUT"), QStringLiteral("#2e473b")},
          {QStringLiteral("TEXT_MAIN"), QStringLiteral("#e1eae5")},
          {QStringLiteral("TEXT_MUTED"), QStringLiteral("#7a998b")},
          {QStringLiteral("TEXT_DARK"), QStringLiteral("#1a2b24")},
          {QStringLiteral("PRIMARY"), QStringLiteral("#4eba7a")},
          {QStringLiteral("PRIMARY_HOVER"), QStringLiteral("#71d199")},
          {QStringLiteral("SECONDARY"), QStringLiteral("#a9dfbf")},
          {QStringLiteral("SECONDARY_HOVER"), QStringLiteral("#f7dc6f")},
          {QStringLiteral("SUCCESS"), QStringLiteral("#58d68d")},
          {QStringLiteral("SUCCESS_HOVER"), QStringLiteral("#2ecc71")},
          {QStringLiteral("DANGER"), QStringLiteral("#ec7063")},
          {QStringLiteral("DANGER_HOVER"), QStringLiteral("#f1948a")},
          {QStringLiteral("BORDER"), QStringLiteral("#345244")},
          {QStringLiteral("BORDER_FOCUS"), QStringLiteral("#4eba7a")},
          {QStringLiteral("CHECK_BORDER"), QStringLiteral("#7a998b")},
          {QStringLiteral("SELECTION_BG"), QStringLiteral("rgba(78, 186, 122, 0.25)")},
          {QStringLiteral("HIGHLIGHT_BG"), QStringLiteral("#f4d03f")},
          {QStringLiteral("HIGHLIGHT_FG"), QStringLiteral("#1a2b24")}}),
    };
    return table;
}
// clang-format on

const Theme& Themes::find(const QString& id) {
    for (const Theme& theme : all())
        if (theme.id == id)
            return theme;
    return all().first();
}
