/*
 * Puts Qt's file and folder choosers behind one process-wide state that tests can drive. Each
 * public chooser first calls take_answer: outside test mode that returns false and the real
 * QFileDialog opens. In test mode the call's caption, directory and filter are recorded and the
 * next queued list answers it, so a test queues answers in the order the code will ask. reset
 * clears the queue and the record but leaves test mode as it was.
 */
#include "ui/common/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {
struct SeamState {
    bool test_mode = false;
    QQueue<QStringList> answers;
    QList<FileDialog::Asked> asked;
};
// A function-local static, so the state is built on first use and shared by every call in the
// process.
SeamState& seam() {
    static SeamState state;
    return state;
}
} // namespace

bool FileDialog::take_answer(const Asked& asked, QStringList& answer) {
    if (!seam().test_mode)
        return false;
    seam().asked.append(asked);
    // An empty queue answers with an empty list, which callers read as a cancelled chooser.
    if (seam().answers.isEmpty()) {
        qWarning("FileDialog: '%s' had no queued answer", qPrintable(asked.caption));
        answer.clear();
    } else {
        answer = seam().answers.dequeue();
    }
    return true;
}

QString FileDialog::get_existing_directory(QWidget* parent, const QString& caption,
                                           const QString& directory) {
    QStringList answer;
    if (take_answer({caption, directory, {}}, answer))
        return answer.value(0);
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}

QString FileDialog::get_open_file_name(QWidget* parent, const QString& caption,
                                       const QString& directory, const QString& filter) {
    QStringList answer;
    if (take_answer({caption, directory, filter}, answer))
        return answer.value(0);
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QStringList FileDialog::get_open_file_names(QWidget* parent, const QString& caption,
                                            const QString& directory, const QString& filter) {
    QStringList answer;
    if (take_answer({caption, directory, filter}, answer))
        return answer;
    return QFileDialog::getOpenFileNames(parent, caption, directory, filter);
}

QString FileDialog::get_save_file_name(QWidget* parent, const QString& caption,
                                       const QString& directory, const QString& filter) {
    QStringList answer;
    if (take_answer({caption, directory, filter}, answer))
        return answer.value(0);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void FileDialog::set_test_mode(bool enabled) {
    seam().test_mode = enabled;
}
void FileDialog::queue_file_names(const QStringList& answer) {
    seam().answers.enqueue(answer);
}
const QList<FileDialog::Asked>& FileDialog::asked() {
    return seam().asked;
}
void FileDialog::reset() {
    seam().answers.clear();
    seam().asked.clear();
}
