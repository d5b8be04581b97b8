#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class StepCommand;

// "Gerenciar → Entrevistas...": the project's interviews with their subject, evocation count and
// import date; each renamed, linked to its interviewed subject or deleted with its evocations
// here. Every change is a step of the window's undo stack (record).
class InterviewsDialog : public QDialog {
    Q_OBJECT

public:
    InterviewsDialog(QString project_root, std::function<void(StepCommand*)> record,
                     QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    QLineEdit* title_input = nullptr;
    QPushButton* rename_btn = nullptr;
    QComboBox* subject_combo = nullptr;
    QPushButton* link_btn = nullptr;
    QPushButton* delete_btn = nullptr;
    QPushButton* close_btn = nullptr;

    // Makes the interview's row current; false when it is not listed.
    bool select_interview(qint64 id);
    std::optional<qint64> current_interview() const;

    // Asks (naming its evocations), deletes the interview and records the step; false when
    // nothing was deleted. Shared with the window's own command.
    static bool delete_interview(QWidget* parent, const QString& project_root, qint64 id,
                                 const std::function<void(StepCommand*)>& record);

signals:
    void interviews_changed();

private:
    void reload();
    void show_current();
    void rename_current();
    void link_current();
    void delete_current();

    QString project_root_;
    std::function<void(StepCommand*)> record_;
};
