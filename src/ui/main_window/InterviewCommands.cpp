// Managing the project's interviews: renamed, linked to their subject, deleted.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "ui/common/MessageBox.h"
#include "ui/interviews_dialog/InterviewsDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

// Puts rename, link and delete in the interview list's context menu. Each acts on the current
// item, whose Qt::UserRole data holds the interview id.
void MainWindow::init_interview_actions() {
    interview_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    rename_interview_action = new QAction(this);
    link_interview_action = new QAction(this);
    delete_interview_action = new QAction(this);
    // Gives the current item's id, or nullopt when no row is current, so the two dialog actions
    // then do nothing.
    auto current_id = [this]() -> std::optional<qint64> {
        if (const QListWidgetItem* item = interview_list->currentItem())
            return item->data(Qt::UserRole).toLongLong();
        return std::nullopt;
    };
    connect(rename_interview_action, &QAction::triggered, this, [this, current_id] {
        if (const auto id = current_id())
            manage_interviews(id);
    });
    connect(link_interview_action, &QAction::triggered, this, [this, current_id] {
        // true puts focus on the subject combo instead of the title.
        if (const auto id = current_id())
            manage_interviews(id, true);
    });
    connect(delete_interview_action, &QAction::triggered, this,
            &MainWindow::delete_current_interview);
    interview_list->addActions(
        {rename_interview_action, link_interview_action, delete_interview_action});
    // Only on an interview.
    auto follow = [this] {
        const bool any = interview_list->currentItem() != nullptr;
        for (QAction* action :
             {rename_interview_action, link_interview_action, delete_interview_action})
            action->setEnabled(any);
    };
    // Runs now, so the actions start disabled while no row is current, and again on each change of
    // the current item.
    connect(interview_list, &QListWidget::currentItemChanged, this, follow);
    follow();
}

void MainWindow::manage_interviews(std::optional<qint64> shown, bool on_subject) {
    if (!active_project) {
        MessageBox::warning(this, tr("Aviso"), tr("Abra ou crie um projeto primeiro."));
        return;
    }
    // Each change made in the dialog becomes an undo step through record_step.
    InterviewsDialog dialog(
        project_root, [this](StepCommand* step) { record_step(step); }, this);
    connect(&dialog, &InterviewsDialog::interviews_changed, this,
            &MainWindow::follow_interview_changes);
    // Focus moves to a field only when select_interview found the interview; otherwise the dialog
    // just opens.
    if (shown && dialog.select_interview(*shown)) {
        if (on_subject)
            dialog.subject_combo->setFocus();
        else {
            dialog.title_input->setFocus();
            dialog.title_input->selectAll();
        }
    }
    dialog.exec();
}

void MainWindow::delete_current_interview() {
    const QListWidgetItem* item = interview_list->currentItem();
    if (!item || !active_project)
        return;
    // The window is refreshed only when delete_interview returns true.
    if (InterviewsDialog::delete_interview(this, project_root,
                                           item->data(Qt::UserRole).toLongLong(),
                                           [this](StepCommand* step) { record_step(step); }))
        follow_interview_changes();
}

void MainWindow::follow_interview_changes() {
    // The shown interview's id is taken before the reload, so that interview can be found again by
    // id once the rows are rebuilt.
    const std::optional<qint64> shown =
        selected_interview ? std::optional<qint64>(selected_interview->id) : std::nullopt;
    try {
        refresh_interview_list();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
    // Looks for the row holding that id. If the interview is gone, no row is chosen here.
    if (shown)
        for (int row = 0; row < interview_list->count(); ++row)
            if (interview_list->item(row)->data(Qt::UserRole).toLongLong() == *shown) {
                interview_list->setCurrentRow(row);
                break;
            }
    // Recortes count by interview and subject; the reports follow the evocations.
    update_recorte_label();
    follow_evocation_changes();
}
