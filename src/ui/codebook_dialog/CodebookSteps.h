#pragma once

#include "codebook/CodebookService.h"
#include "ui/main_window/UndoSteps.h"

#include <QCoreApplication>

// The codebook's changes as steps of the window's undo stack.
class CodeMergeStep : public StepCommand {
    Q_DECLARE_TR_FUNCTIONS(CodeMergeStep)

public:
    explicit CodeMergeStep(CodeMerge merge)
        //: The undo step of a merge of codes ("Desfazer mesclagem de códigos").
        : StepCommand(tr("mesclagem de códigos")), merge_(std::move(merge)) {}
    void write(DbSession& session, bool back) const override {
        if (back)
            CodebookService::undo_merge(session, merge_);
        else
            CodebookService::redo_merge(session, merge_);
    }

private:
    CodeMerge merge_;
};

class CodeRenameStep : public StepCommand {
    Q_DECLARE_TR_FUNCTIONS(CodeRenameStep)

public:
    CodeRenameStep(CodeDomain domain, qint64 id, QString old_name, QString new_name)
        //: The undo step of a code's new name ("Desfazer renomeação de código").
        : StepCommand(tr("renomeação de código")), domain_(domain), id_(id),
          old_name_(std::move(old_name)), new_name_(std::move(new_name)) {}
    void write(DbSession& session, bool back) const override {
        const QString name = back ? old_name_ : new_name_;
        if (CodebookService::rename(session, domain_, id_, name).taken_by)
            throw AppError(tr("outro código já se chama «%1».").arg(name));
    }

private:
    CodeDomain domain_;
    qint64 id_;
    QString old_name_, new_name_;
};
