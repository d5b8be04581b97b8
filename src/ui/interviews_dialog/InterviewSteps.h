#pragma once

#include "interviews/InterviewService.h"
#include "ui/main_window/UndoSteps.h"

#include <QCoreApplication>

// The interviews' changes as steps of the window's undo stack.
class InterviewRemovalStep : public StepCommand {
    Q_DECLARE_TR_FUNCTIONS(InterviewRemovalStep)

public:
    InterviewRemovalStep(QString project_root, InterviewRemoval removal)
        //: The undo step of an interview's deletion ("Desfazer exclusão de entrevista").
        : StepCommand(tr("exclusão de entrevista")), project_root_(std::move(project_root)),
          removal_(std::move(removal)) {}
    // The copy set aside goes once the step can no longer be undone (the stack dropped it).
    ~InterviewRemovalStep() override {
        if (removed_)
            InterviewService::drop_kept_copy(removal_);
    }
    void write(DbSession& session, bool back) const override {
        if (back)
            InterviewService::restore(session, project_root_, removal_);
        else
            removal_ = InterviewService::remove(session, project_root_, removal_.entrevista.id);
        removed_ = !back;
    }
    bool changes_interviews() const override { return true; }

private:
    QString project_root_;
    mutable InterviewRemoval removal_; // as the last write left it
    mutable bool removed_ = true;
};

class InterviewRenameStep : public StepCommand {
    Q_DECLARE_TR_FUNCTIONS(InterviewRenameStep)

public:
    InterviewRenameStep(qint64 id, QString old_title, QString new_title)
        //: The undo step of an interview's new title ("Desfazer renomeação de entrevista").
        : StepCommand(tr("renomeação de entrevista")), id_(id), old_title_(std::move(old_title)),
          new_title_(std::move(new_title)) {}
    void write(DbSession& session, bool back) const override {
        InterviewService::rename(session, id_, back ? old_title_ : new_title_);
    }
    bool changes_interviews() const override { return true; }

private:
    qint64 id_;
    QString old_title_, new_title_;
};

class InterviewSubjectStep : public StepCommand {
    Q_DECLARE_TR_FUNCTIONS(InterviewSubjectStep)

public:
    InterviewSubjectStep(qint64 id, std::optional<qint64> old_subject,
                         std::optional<qint64> new_subject)
        //: The undo step of linking an interview to its subject ("Desfazer vínculo de sujeito").
        : StepCommand(tr("vínculo de sujeito")), id_(id), old_subject_(old_subject),
          new_subject_(new_subject) {}
    void write(DbSession& session, bool back) const override {
        InterviewService::link_subject(session, id_, back ? old_subject_ : new_subject_);
    }
    bool changes_interviews() const override { return true; }

private:
    qint64 id_;
    std::optional<qint64> old_subject_, new_subject_;
};
