/*
 * Routes every message box through one shared state so that tests can run without dialogs. show
 * and question check test mode first. In test mode the box's kind, title and text are appended to
 * the record and nothing opens, and question takes its answer from the queue filled by
 * queue_answer. Otherwise a modal QMessageBox runs with the icon that icon_of gives for the kind.
 * pending_answers lets a test check that every queued answer was used.
 */
#include "ui/common/MessageBox.h"

#include <QDebug>
#include <QQueue>

namespace {
struct SeamState {
    bool test_mode = false;
    QQueue<QMessageBox::StandardButton> answers;
    QList<MessageBox::Shown> shown;
};
SeamState& seam() {
    static SeamState state;
    return state;
}

QMessageBox::Icon icon_of(MessageBox::Kind kind) {
    switch (kind) {
    case MessageBox::Kind::Information:
        return QMessageBox::Information;
    case MessageBox::Kind::Warning:
        return QMessageBox::Warning;
    case MessageBox::Kind::Critical:
        return QMessageBox::Critical;
    case MessageBox::Kind::Question:
        return QMessageBox::Question;
    }
    // Reached only when kind holds a value outside the four enumerators, which the switch covers.
    return QMessageBox::NoIcon;
}
} // namespace

void MessageBox::show(QWidget* parent, Kind kind, const QString& title, const QString& text) {
    if (seam().test_mode) {
        seam().shown.append({kind, title, text});
        return;
    }
    QMessageBox box(icon_of(kind), title, text, QMessageBox::Ok, parent);
    box.exec();
}

void MessageBox::information(QWidget* parent, const QString& title, const QString& text) {
    show(parent, Kind::Information, title, text);
}

void MessageBox::warning(QWidget* parent, const QString& title, const QString& text) {
    show(parent, Kind::Warning, title, text);
}

void MessageBox::critical(QWidget* parent, const QString& title, const QString& text) {
    show(parent, Kind::Critical, title, text);
}

QMessageBox::StandardButton MessageBox::question(QWidget* parent, const QString& title,
                                                 const QString& text) {
    if (seam().test_mode) {
        seam().shown.append({Kind::Question, title, text});
        if (seam().answers.isEmpty()) {
            qWarning("MessageBox: question '%s' had no queued answer", qPrintable(title));
            // An unanswered question counts as No, the same answer the real box gives for anything
            // but Yes.
            return QMessageBox::No;
        }
        return seam().answers.dequeue();
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // With No as the default, Enter alone does not confirm the question.
    box.setDefaultButton(QMessageBox::No);
    const int result = box.exec();
    // Any result other than Yes, such as the box being closed, is reported as No, so callers only
    // ever see these two buttons.
    return result == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

void MessageBox::set_test_mode(bool enabled) {
    seam().test_mode = enabled;
}
void MessageBox::queue_answer(QMessageBox::StandardButton answer) {
    seam().answers.enqueue(answer);
}
const QList<MessageBox::Shown>& MessageBox::shown() {
    return seam().shown;
}
int MessageBox::pending_answers() {
    return static_cast<int>(seam().answers.size());
}
void MessageBox::reset() {
    seam().answers.clear();
    seam().shown.clear();
}
