// Undo and redo of coding work in the reading workspace.
#include "ui/main_window/MainWindow.h"

#include "coding/CodingChange.h"
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/ReaderMarks.h"
#include "ui/main_window/UndoSteps.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// Holds one coding change on the stack.
class CodingCommand : public StepCommand {
public:
    explicit CodingCommand(CodingChange change)
        : StepCommand(change.description()), change(std::move(change)) {}
    void write(DbSession& session, bool back) const override {
        if (back)
            change.undo(session);
        else
            change.redo(session);
    }
    std::optional<Evocacao> shown(bool back) const override { return change.state(back); }

    const CodingChange change;
};

} // namespace

void MainWindow::init_edit_menu() {
    undo_stack = new QUndoStack(this);
    edit_menu = menuBar()->addMenu(QString());
    undo_action = edit_menu->addAction(QString());
    undo_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    undo_action->setEnabled(false);
    connect(undo_action, &QAction::triggered, this, [this] { step_coding(true); });
    redo_action = edit_menu->addAction(QString());
    redo_action->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    redo_action->setEnabled(false);
    connect(redo_action, &QAction::triggered, this, [this] { step_coding(false); });
    init_find_actions();
    // Every change of the evocations made in this window goes through the stack (coding,
    // editing, deleting, coding found words, merging) or moves along it (undo, redo): the
    // recorte's count follows them here.
    connect(undo_stack, &QUndoStack::indexChanged, this, &MainWindow::update_recorte_label);
    connect(undo_stack, &QUndoStack::canUndoChanged, undo_action, &QAction::setEnabled);
    connect(undo_stack, &QUndoStack::canRedoChanged, redo_action, &QAction::setEnabled);
    // The actions as context: the stack may outlive them while the window is torn down.
    connect(undo_stack, &QUndoStack::undoTextChanged, undo_action, [this] { update_undo_texts(); });
    connect(undo_stack, &QUndoStack::redoTextChanged, redo_action, [this] { update_undo_texts(); });
}

void MainWindow::update_undo_texts() {
    const QString undo = undo_stack->undoText();
    const QString redo = undo_stack->redoText();
    //: %1 is what the step did, e.g. "Desfazer codificação".
    undo_action->setText(undo.isEmpty() ? tr("Desfazer") : tr("Desfazer %1").arg(undo));
    //: %1 is what the step did, e.g. "Refazer codificação".
    redo_action->setText(redo.isEmpty() ? tr("Refazer") : tr("Refazer %1").arg(redo));
}

void MainWindow::record_change(const std::optional<CodingChange>& change) {
    if (change)
        undo_stack->push(new CodingCommand(*change));
}

void MainWindow::record_step(StepCommand* step) {
    undo_stack->push(step);
}

void MainWindow::clear_undo_stack() {
    undo_stack->clear();
}

void MainWindow::step_coding(bool back) {
    const int index = undo_stack->index();
    const auto* command =
        dynamic_cast<const StepCommand*>(undo_stack->command(back ? index - 1 : index));
    if (!command)
        return;
    try {
        command->write(*DatabaseManager::get_instance().get_session(), back);
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro"),
            (back ? tr("Não foi possível desfazer: %1") : tr("Não foi possível refazer: %1"))
                .arg(error.message()));
        return;
    }
    if (back)
        undo_stack->undo();
    else
        undo_stack->redo();
    if (command->changes_interviews()) {
        follow_interview_changes();
        return;
    }
    if (!selected_interview)
        return;
    try {
        refresh_evocations_list();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
    const std::optional<Evocacao> shown = command->shown(back);
    if (shown && shown->entrevista_id == selected_interview->id)
        highlight_text(shown->posicao_inicial, shown->posicao_final);
    else
        reader_marks->clear_evocation();
}
