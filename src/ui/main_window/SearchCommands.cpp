// Finding words: the find bar over the transcript shown and the search across the project.
#include "ui/main_window/MainWindow.h"

#include "coding/CodingChange.h"
#include "common/AppError.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/FindBar.h"
#include "ui/main_window/ReaderMarks.h"
#include "ui/search_dialog/ProjectSearchDialog.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTextEdit>

void MainWindow::init_find_actions() {
    edit_menu->addSeparator();
    find_action = edit_menu->addAction(QString());
    find_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(find_action, &QAction::triggered, this, &MainWindow::open_find_bar);
    // F3 and Shift+F3 open the bar when it is closed, else move along the matches.
    auto step = [this](bool forward) {
        if (find_bar->isHidden())
            open_find_bar();
        else if (forward)
            find_bar->find_next();
        else
            find_bar->find_previous();
    };
    find_next_action = edit_menu->addAction(QString());
    find_next_action->setShortcut(QKeySequence(QStringLiteral("F3")));
    connect(find_next_action, &QAction::triggered, this, [step] { step(true); });
    find_previous_action = edit_menu->addAction(QString());
    find_previous_action->setShortcut(QKeySequence(QStringLiteral("Shift+F3")));
    connect(find_previous_action, &QAction::triggered, this, [step] { step(false); });
}

void MainWindow::open_find_bar() {
    central_tab_widget->setCurrentWidget(analysis_tab);
    find_bar->open();
}

void MainWindow::open_project_search() {
    if (!active_project)
        return;
    if (!project_search_dialog) {
        project_search_dialog = new ProjectSearchDialog(this);
        connect(project_search_dialog, &ProjectSearchDialog::open_hit, this, &MainWindow::open_hit);
        connect(project_search_dialog, &ProjectSearchDialog::hits_coded, this,
                &MainWindow::take_coded_hits);
    }
    project_search_dialog->show();
    project_search_dialog->raise();
    project_search_dialog->activateWindow();
    project_search_dialog->query_input->setFocus();
    project_search_dialog->query_input->selectAll();
}

void MainWindow::close_project_search() {
    if (!project_search_dialog)
        return;
    project_search_dialog->close();
    project_search_dialog->deleteLater();
    project_search_dialog = nullptr;
}

void MainWindow::open_hit(qint64 entrevista_id, qint64 start, qint64 end) {
    central_tab_widget->setCurrentWidget(analysis_tab);
    if (!selected_interview || selected_interview->id != entrevista_id) {
        for (int row = 0; row < interview_list->count(); ++row) {
            QListWidgetItem* item = interview_list->item(row);
            if (item->data(Qt::UserRole).toLongLong() == entrevista_id) {
                interview_list->setCurrentItem(item); // shows it in the reader
                break;
            }
        }
    }
    if (!selected_interview || selected_interview->id != entrevista_id)
        return; // no longer in the project
    reader_marks->select(start, end);
    activateWindow();
    text_reader->setFocus(Qt::OtherFocusReason);
}

void MainWindow::take_coded_hits(const CodingChange& change) {
    record_change(change);
    if (!selected_interview)
        return;
    const bool shown =
        std::any_of(change.batch.cbegin(), change.batch.cend(), [this](const Evocacao& e) {
            return e.entrevista_id == selected_interview->id;
        });
    if (!shown)
        return;
    try {
        refresh_evocations_list();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}
