#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lists the project's interviewed subjects and adds, edits and deletes them.
class SubjectManagerDialog : public QDialog {
    Q_OBJECT

public:
    explicit SubjectManagerDialog(QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    QPushButton* add_btn = nullptr;
    QPushButton* edit_btn = nullptr;
    QPushButton* del_btn = nullptr;
    QPushButton* close_btn = nullptr;

public slots:
    void load_subjects();
    void add_subject();
    void edit_subject();
    void delete_subject();

private:
    void init_ui();
};
