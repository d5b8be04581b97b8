// The "Aparência" menu: colour themes and the language, and switching between them.
#include "ui/main_window/MainWindow.h"

#include "theme/Themes.h"
#include "ui/styles/Styles.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void MainWindow::init_theme_menu() {
    theme_actions.clear();
    theme_group = new QActionGroup(this);
    const QString stored = Styles::stored_theme();
    for (const Theme& theme : Themes::all()) {
        auto* action = new QAction(theme.label_shown(), this);
        action->setCheckable(true);
        action->setChecked(theme.id == stored);
        const QString id = theme.id;
        connect(action, &QAction::triggered, this, [this, id] { change_theme(id); });
        appearance_menu->addAction(action);
        theme_group->addAction(action);
        theme_actions.insert(theme.id, action);
    }
}

void MainWindow::retranslate_theme_menu() {
    for (const Theme& theme : Themes::all())
        if (QAction* action = theme_actions.value(theme.id))
            action->setText(theme.label_shown());
}

void MainWindow::change_theme(const QString& theme_name) {
    Styles::store_theme(theme_name);
    setStyleSheet(Styles::get_theme_qss(theme_name));
    if (QAction* action = theme_actions.value(theme_name))
        action->setChecked(true);
    if (!project_root.isEmpty())
        generate_project_reports_silent();
}

void MainWindow::init_language_menu() {
    appearance_menu->addSeparator();
    language_menu = appearance_menu->addMenu(QString());
    auto* group = new QActionGroup(this);
    const Language::Code current = Language::current();
    for (const Language::Code code : {Language::Code::Portuguese, Language::Code::English}) {
        // Each language named in itself, so that it can be found whatever the current one is.
        auto* action = new QAction(Language::native_name(code), this);
        action->setCheckable(true);
        action->setChecked(code == current);
        connect(action, &QAction::triggered, this, [this, code] { change_language(code); });
        language_menu->addAction(action);
        group->addAction(action);
        language_actions.insert(code, action);
    }
}

void MainWindow::change_language(Language::Code code) {
    Language::store(code);
    Language::apply(code); // every widget gets its LanguageChange event
    if (QAction* action = language_actions.value(code))
        action->setChecked(true);
    if (!project_root.isEmpty())
        generate_project_reports_silent(); // the charts' titles and labels
}
