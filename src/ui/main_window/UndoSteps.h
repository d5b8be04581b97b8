#pragma once

#include "database/DbSession.h"
#include "models/Evocacao.h"

#include <QUndoCommand>
#include <optional>

// One step on the window's undo stack. The window writes the change before it moves the stack,
// so a change that cannot be written leaves the stack where it was: the stack's own undo() and
// redo() have nothing left to do, and write() does the work.
class StepCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    void undo() override {}
    void redo() override {}

    // Undoes (back) or does again what the step did, in one transaction. Throws AppError.
    virtual void write(DbSession& session, bool back) const = 0;
    // The evocation to show selected once the step is undone (back) or done again.
    virtual std::optional<Evocacao> shown(bool back) const {
        Q_UNUSED(back);
        return std::nullopt;
    }
    // Whether the step changes the interviews themselves (the window then lists them again).
    virtual bool changes_interviews() const { return false; }
};
