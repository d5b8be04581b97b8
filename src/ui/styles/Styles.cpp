/*
 * Builds the application's Qt style sheet text from a fixed table of rules and the window palette
 * of a theme. Each rule pairs a selector with declarations. A declaration's fixed text is written
 * as is, written followed by a palette colour when it names a colour key, or filled with a light
 * or dark arrow shade when its key is ARROW_SHADE. get_theme_qss looks the palette up once per
 * call and walks the rules in table order, so the table order is the sheet's order. theme_popup
 * gives a pop-up list the nearest non-empty style sheet above its owner, and the stored theme id
 * is read and written through ThemeSettings.
 */
#include "ui/styles/Styles.h"

#include "common/ThemeSettings.h"
#include "theme/Themes.h"

#include <QAbstractItemView>
#include <QColor>

namespace {

// One block of the generated sheet. The selector text is written verbatim before the opening
// brace, so it may hold several comma-separated selectors, sub-controls, pseudo-states or object
// names such as #primaryBtn, which match widgets by their objectName.
struct Rule {
    // A block's declarations are written in list order, one per line, each ending with a semicolon
    // added by get_theme_qss.
    QString selector;
    // Each declaration: its fixed text, then the palette key whose colour follows it (if any).
    QList<QPair<QString, QString>> declarations;
};

// clang-format off
const QList<Rule>& rules() {
    // A function-local static, built on the first call and returned unchanged afterwards. Its
    // order is the order of blocks in the sheet. Where two blocks set the same property with
    // selectors of equal specificity, the later block wins under the style sheet cascade, so
    // moving a rule can change which setting applies; for example, QPushButton:disabled comes
    // after QPushButton:hover.
    static const QList<Rule> all = {
        {QStringLiteral("QMainWindow"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_MAIN")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("font-family: 'Segoe UI', 'Roboto', 'Outfit', Helvetica, sans-serif"), {}}}},
        {QStringLiteral("QDialog"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 8px"), {}}}},
        {QStringLiteral("QWidget"),
         {{QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("font-size: 13px"), {}}}},
        {QStringLiteral("QLabel"),
         {{QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")}}},
        {QStringLiteral("QLabel#titleLabel"),
         {{QStringLiteral("font-size: 18px"), {}},
          {QStringLiteral("font-weight: bold"), {}},
          {QStringLiteral("color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("margin-bottom: 5px"), {}}}},
        {QStringLiteral("QLabel#subtitleLabel"),
         {{QStringLiteral("font-size: 12px"), {}},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MUTED")}}},
        {QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_INPUT")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 6px"), {}},
          {QStringLiteral("padding: 8px"), {}},
          {QStringLiteral("selection-background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("selection-color:"), QStringLiteral("TEXT_DARK")}}},
        {QStringLiteral("QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus"),
         {{QStringLiteral("border: 1px solid"), QStringLiteral("BORDER_FOCUS")}}},
        {QStringLiteral("QComboBox QAbstractItemView"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("selection-background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("selection-color:"), QStringLiteral("TEXT_DARK")}}},
        {QStringLiteral("QListWidget, QTableWidget, QTreeView"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_CARD")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 6px"), {}},
          {QStringLiteral("padding: 5px"), {}},
          {QStringLiteral("outline: none"), {}}}},
        // Qt's own file dialog: its side bar and its list of files read like the program's lists.
        {QStringLiteral("QFileDialog QListView"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_CARD")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("selection-background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("selection-color:"), QStringLiteral("TEXT_DARK")}}},
        // Check boxes, in dialogs and in lists: an outline that stands out from every background
        // of the theme, and a mark of the arrows' shade; 14 pixels across in all, as Qt's own.
        {QStringLiteral("QCheckBox::indicator, QAbstractItemView::indicator"),
         {{QStringLiteral("width: 12px"), {}},
          {QStringLiteral("height: 12px"), {}},
          {QStringLiteral("border: 1px solid"), QStringLiteral("CHECK_BORDER")},
          {QStringLiteral("border-radius: 3px"), {}},
          {QStringLiteral("background-color:"), QStringLiteral("BG_INPUT")}}},
        {QStringLiteral("QCheckBox::indicator:checked, QAbstractItemView::indicator:checked"),
         {{QStringLiteral("image: url(:/styles/icons/check-%1.svg)"), QStringLiteral("ARROW_SHADE")}}},
        {QStringLiteral("QCheckBox::indicator:disabled, QAbstractItemView::indicator:disabled"),
         {{QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")}}},
        {QStringLiteral("QListWidget::item"),
         {{QStringLiteral("padding: 10px"), {}},
          {QStringLiteral("border-bottom: 1px solid rgba(69, 71, 90, 0.3)"), {}},
          {QStringLiteral("border-radius: 4px"), {}},
          {QStringLiteral("margin-bottom: 2px"), {}}}},
        {QStringLiteral("QListWidget::item:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("SELECTION_BG")},
          {QStringLiteral("color:"), QStringLiteral("PRIMARY")}}},
        {QStringLiteral("QListWidget::item:selected"),
         {{QStringLiteral("background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")},
          {QStringLiteral("font-weight: bold"), {}}}},
        {QStringLiteral("QHeaderView::section"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("padding: 6px"), {}},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("font-weight: bold"), {}}}},
        {QStringLiteral("QHeaderView, QTableCornerButton::section"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")}}},
        {QStringLiteral("QListView#suggestionPopup"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER_FOCUS")},
          {QStringLiteral("padding: 2px"), {}},
          {QStringLiteral("selection-background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("selection-color:"), QStringLiteral("TEXT_DARK")}}},
        {QStringLiteral("QSpinBox"),
         {{QStringLiteral("padding-right: 24px"), {}}}},
        {QStringLiteral("QSpinBox::up-button, QSpinBox::down-button"),
         {{QStringLiteral("subcontrol-origin: border"), {}},
          {QStringLiteral("width: 22px"), {}},
          {QStringLiteral("border-left: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("background-color:"), QStringLiteral("BG_CARD")}}},
        {QStringLiteral("QSpinBox::up-button"),
         {{QStringLiteral("subcontrol-position: top right"), {}},
          {QStringLiteral("border-top-right-radius: 6px"), {}}}},
        {QStringLiteral("QSpinBox::down-button"),
         {{QStringLiteral("subcontrol-position: bottom right"), {}},
          {QStringLiteral("border-bottom-right-radius: 6px"), {}}}},
        {QStringLiteral("QSpinBox::up-button:hover, QSpinBox::down-button:hover, QComboBox::drop-down:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("BORDER")}}},
        // Arrow images come in a light and a dark shade, chosen to stand out on the theme's fields.
        {QStringLiteral("QSpinBox::up-arrow"),
         {{QStringLiteral("image: url(:/styles/icons/arrow-up-%1.svg)"), QStringLiteral("ARROW_SHADE")},
          {QStringLiteral("width: 10px"), {}},
          {QStringLiteral("height: 6px"), {}}}},
        {QStringLiteral("QSpinBox::down-arrow, QComboBox::down-arrow"),
         {{QStringLiteral("image: url(:/styles/icons/arrow-down-%1.svg)"), QStringLiteral("ARROW_SHADE")},
          {QStringLiteral("width: 10px"), {}},
          {QStringLiteral("height: 6px"), {}}}},
        {QStringLiteral("QComboBox"),
         {{QStringLiteral("padding-right: 30px"), {}}}},
        {QStringLiteral("QComboBox::drop-down"),
         {{QStringLiteral("subcontrol-origin: border"), {}},
          {QStringLiteral("subcontrol-position: top right"), {}},
          {QStringLiteral("width: 26px"), {}},
          {QStringLiteral("border-left: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-top-right-radius: 6px"), {}},
          {QStringLiteral("border-bottom-right-radius: 6px"), {}},
          {QStringLiteral("background-color:"), QStringLiteral("BG_CARD")}}},
        {QStringLiteral("QTableWidget::item:selected"),
         {{QStringLiteral("background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")}}},
        {QStringLiteral("QPushButton"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_INPUT")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 6px"), {}},
          {QStringLiteral("padding: 8px 16px"), {}},
          {QStringLiteral("font-weight: bold"), {}},
          {QStringLiteral("min-height: 20px"), {}}}},
        {QStringLiteral("QPushButton:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("BORDER")},
          {QStringLiteral("border-color:"), QStringLiteral("TEXT_MUTED")}}},
        {QStringLiteral("QPushButton:pressed"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_CARD")}}},
        {QStringLiteral("QPushButton#primaryBtn"),
         {{QStringLiteral("background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")},
          {QStringLiteral("border: none"), {}}}},
        {QStringLiteral("QPushButton#primaryBtn:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("PRIMARY_HOVER")}}},
        {QStringLiteral("QPushButton#secondaryBtn"),
         {{QStringLiteral("background-color:"), QStringLiteral("SECONDARY")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")},
          {QStringLiteral("border: none"), {}}}},
        {QStringLiteral("QPushButton#secondaryBtn:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("SECONDARY_HOVER")}}},
        {QStringLiteral("QPushButton#successBtn"),
         {{QStringLiteral("background-color:"), QStringLiteral("SUCCESS")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")},
          {QStringLiteral("border: none"), {}}}},
        {QStringLiteral("QPushButton#successBtn:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("SUCCESS_HOVER")}}},
        {QStringLiteral("QPushButton#dangerBtn"),
         {{QStringLiteral("background-color:"), QStringLiteral("DANGER")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")},
          {QStringLiteral("font-weight: bold"), {}},
          {QStringLiteral("border: none"), {}}}},
        {QStringLiteral("QPushButton#dangerBtn:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("DANGER_HOVER")}}},
        {QStringLiteral("QScrollBar:vertical"),
         {{QStringLiteral("border: none"), {}},
          {QStringLiteral("background:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("width: 10px"), {}},
          {QStringLiteral("margin: 0px"), {}}}},
        {QStringLiteral("QScrollBar::handle:vertical"),
         {{QStringLiteral("background:"), QStringLiteral("BORDER")},
          {QStringLiteral("min-height: 20px"), {}},
          {QStringLiteral("border-radius: 5px"), {}}}},
        {QStringLiteral("QScrollBar::handle:vertical:hover"),
         {{QStringLiteral("background:"), QStringLiteral("PRIMARY")}}},
        {QStringLiteral("QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"),
         {{QStringLiteral("border: none"), {}},
          {QStringLiteral("background: none"), {}},
          {QStringLiteral("height: 0px"), {}}}},
        {QStringLiteral("QScrollBar:horizontal"),
         {{QStringLiteral("border: none"), {}},
          {QStringLiteral("background:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("height: 10px"), {}},
          {QStringLiteral("margin: 0px"), {}}}},
        {QStringLiteral("QScrollBar::handle:horizontal"),
         {{QStringLiteral("background:"), QStringLiteral("BORDER")},
          {QStringLiteral("min-width: 20px"), {}},
          {QStringLiteral("border-radius: 5px"), {}}}},
        {QStringLiteral("QScrollBar::handle:horizontal:hover"),
         {{QStringLiteral("background:"), QStringLiteral("PRIMARY")}}},
        {QStringLiteral("QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal"),
         {{QStringLiteral("border: none"), {}},
          {QStringLiteral("background: none"), {}},
          {QStringLiteral("width: 0px"), {}}}},
        {QStringLiteral("QSplitter::handle"),
         {{QStringLiteral("background-color:"), QStringLiteral("BORDER")}}},
        {QStringLiteral("QSplitter::handle:horizontal"),
         {{QStringLiteral("width: 4px"), {}}}},
        {QStringLiteral("QSplitter::handle:vertical"),
         {{QStringLiteral("height: 4px"), {}}}},
        {QStringLiteral("QToolTip"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("PRIMARY")},
          {QStringLiteral("border-radius: 4px"), {}},
          {QStringLiteral("padding: 5px"), {}}}},
        {QStringLiteral("QTabWidget::pane"),
         {{QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 6px"), {}},
          {QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")}}},
        {QStringLiteral("QTabBar::tab"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_CARD")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MUTED")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-bottom-color: none"), {}},
          {QStringLiteral("border-top-left-radius: 6px"), {}},
          {QStringLiteral("border-top-right-radius: 6px"), {}},
          {QStringLiteral("padding: 8px 16px"), {}},
          {QStringLiteral("margin-right: 2px"), {}}}},
        {QStringLiteral("QTabBar::tab:hover"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_INPUT")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")}}},
        {QStringLiteral("QTabBar::tab:selected"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("border-bottom-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("font-weight: bold"), {}}}},
        {QStringLiteral("QGroupBox"),
         {{QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 8px"), {}},
          {QStringLiteral("margin-top: 12px"), {}},
          {QStringLiteral("padding-top: 15px"), {}},
          {QStringLiteral("font-weight: bold"), {}},
          {QStringLiteral("color:"), QStringLiteral("PRIMARY")}}},
        {QStringLiteral("QGroupBox::title"),
         {{QStringLiteral("subcontrol-origin: margin"), {}},
          {QStringLiteral("subcontrol-position: top left"), {}},
          {QStringLiteral("left: 10px"), {}},
          {QStringLiteral("padding: 0 5px"), {}},
          {QStringLiteral("background-color:"), QStringLiteral("BG_MAIN")}}},
        {QStringLiteral("QMenuBar"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border-bottom: 1px solid"), QStringLiteral("BORDER")}}},
        {QStringLiteral("QMenuBar::item"),
         {{QStringLiteral("background-color: transparent"), {}},
          {QStringLiteral("padding: 6px 10px"), {}},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")}}},
        {QStringLiteral("QMenuBar::item:selected"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_INPUT")},
          {QStringLiteral("color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("border-radius: 4px"), {}}}},
        {QStringLiteral("QMenu"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_PANEL")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")},
          {QStringLiteral("border-radius: 6px"), {}},
          {QStringLiteral("padding: 5px"), {}}}},
        {QStringLiteral("QMenu::item"),
         {{QStringLiteral("padding: 6px 25px 6px 20px"), {}},
          {QStringLiteral("border-radius: 4px"), {}},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MAIN")}}},
        {QStringLiteral("QMenu::item:selected"),
         {{QStringLiteral("background-color:"), QStringLiteral("PRIMARY")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_DARK")}}},
        {QStringLiteral("QMenu::separator"),
         {{QStringLiteral("height: 1px"), {}},
          {QStringLiteral("background-color:"), QStringLiteral("BORDER")},
          {QStringLiteral("margin: 5px 0px"), {}}}},
        {QStringLiteral("QPushButton:disabled"),
         {{QStringLiteral("background-color:"), QStringLiteral("BG_MAIN")},
          {QStringLiteral("color:"), QStringLiteral("TEXT_MUTED")},
          {QStringLiteral("border: 1px solid"), QStringLiteral("BORDER")}}},
    };
    // Returned by reference to the static list; get_theme_qss only reads it.
    return all;
}
// clang-format on

} // namespace

// Fixed colour texts kept outside every palette: get_theme_qss never reads them, so they stay the
// same whichever theme is chosen.
const QString Styles::HIGHLIGHT_BG = QStringLiteral("#f9e2af");
const QString Styles::HIGHLIGHT_FG = QStringLiteral("#11111b");
// FOUND_BG and CURRENT_FOUND_BG are separate values, so the word the find bar is on can be told
// apart from the other words found.
const QString Styles::FOUND_BG = QStringLiteral("#74c7ec");
const QString Styles::CURRENT_FOUND_BG = QStringLiteral("#fab387");

// Hands back the window member of whatever Themes::find returns for the id. The fallback for an
// unknown id is decided there, not here.
const Styles::Palette& Styles::palette(const QString& theme_name) {
    return Themes::find(theme_name).window;
}

// Linear scan in palette order. When a key is listed twice, the first entry wins. A key that is
// not in the palette gives an empty QString, which get_theme_qss then writes after the declaration
// text with nothing else.
QString Styles::color(const Palette& palette, const QString& key) {
    for (const auto& entry : palette)
        if (entry.first == key)
            return entry.second;
    // An empty result is also what a palette with no entries gives for every key.
    return {};
}

namespace {

// "light" arrows for themes whose text is light (dark fields), "dark" ones otherwise.
QString arrow_shade(const Styles::Palette& colours) {
    // QColor parses the palette's TEXT_MAIN text, and lightness() runs from 0 to 255, so the cut
    // at 128 splits that range in half. A TEXT_MAIN with lightness 200 picks "light"; one with
    // 100, or exactly 128, picks "dark".
    return QColor(Styles::color(colours, QStringLiteral("TEXT_MAIN"))).lightness() > 128
               ? QStringLiteral("light")
               : QStringLiteral("dark");
}

} // namespace

// Rebuilds the whole sheet on every call and caches nothing, so each result reflects the palette
// of the id passed. For example, the QLabel rule with {"color:", "TEXT_MAIN"} comes out as the
// line "QLabel {", then four spaces, "color: ", the TEXT_MAIN value and ";", then a line with "}".
QString Styles::get_theme_qss(const QString& theme_name) {
    // Looked up once for the whole sheet. Every colour key and every arrow shade below is read
    // from this same palette.
    const Palette& colours = palette(theme_name);
    QString sheet;
    // Blocks are appended in table order with no blank lines between them.
    for (const Rule& rule : rules()) {
        // The selector is written exactly as stored, with one space before the brace.
        sheet += rule.selector + QStringLiteral(" {\n");
        for (const auto& [text, key] : rule.declarations) {
            sheet += QStringLiteral("    ");
            // ARROW_SHADE is tested before the non-empty check because it names no colour. Its
            // text carries a %1 placeholder that arg() fills with the shade, so "image:
            // url(:/styles/icons/arrow-up-%1.svg)" becomes a path ending in arrow-up-light.svg or
            // arrow-up-dark.svg, and nothing is appended after it. Any other non-empty key adds
            // one space and the palette value, so "border: 1px solid" plus BORDER forms a full
            // border shorthand. An empty key writes the text alone.
            if (key == QLatin1String("ARROW_SHADE"))
                sheet += text.arg(arrow_shade(colours));
            else if (!key.isEmpty())
                sheet += text + QLatin1Char(' ') + color(colours, key);
            else
                sheet += text;
            // The semicolon is always added here, so declaration texts in the table must not end
            // with one of their own.
            sheet += QStringLiteral(";\n");
        }
        // Closes the block whether or not the rule has any declarations.
        sheet += QStringLiteral("}\n");
    }
    return sheet;
}

// Forwards to ThemeSettings; the id returned when nothing is stored comes from there.
QString Styles::stored_theme() {
    return ThemeSettings::stored_theme();
}

// Forwards to ThemeSettings without checking that the id exists in the theme table.
void Styles::store_theme(const QString& theme_name) {
    ThemeSettings::store_theme(theme_name);
}

// The object name is set first so that the QListView#suggestionPopup rule can match the pop-up
// once it carries the sheet. That rule only matches when the pop-up is a QListView or a subclass
// of it.
void Styles::theme_popup(QAbstractItemView* popup, const QWidget* owner) {
    popup->setObjectName(QStringLiteral("suggestionPopup"));
    // Walks from owner up through parentWidget(). A null owner skips the loop. If no widget on the
    // way has a sheet, the pop-up keeps whatever sheet it had and only its object name changes.
    for (const QWidget* w = owner; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty()) {
            // The sheet is set only when it differs, so calling this again for a pop-up that is
            // already themed leaves it untouched.
            if (popup->styleSheet() != w->styleSheet())
                popup->setStyleSheet(w->styleSheet());
            // Stops at the nearest widget with a sheet; widgets further up are not consulted, even
            // if their sheets differ.
            return;
        }
    }
}
