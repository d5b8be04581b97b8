#pragma once

#include <QDialog>
#include <functional>

class CodebookPage;
class QPushButton;
class QTabWidget;
class StepCommand;

// "Gerenciar → Livro de Códigos...": the project's categories and spatialities, each code with
// its definition, coding rule, notes and anchor examples; renamed, merged and deleted here.
// Every rename and merge is a step of the window's undo stack (record).
class CodebookDialog : public QDialog {
    Q_OBJECT

public:
    // project_root and project_name: where the document is offered and what its title names.
    CodebookDialog(std::function<void(StepCommand*)> record, QString project_root,
                   QString project_name, QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;
    CodebookPage* categories = nullptr;
    CodebookPage* spatialities = nullptr;
    QPushButton* export_btn = nullptr;
    QPushButton* import_btn = nullptr;
    QPushButton* close_btn = nullptr;

    void done(int result) override;

public slots:
    // The codebook as a document (ODT, HTML or PDF), for a methods appendix, or as a REFI-QDA
    // codebook (.qdc) for another program.
    void export_document();
    // Codes and definitions from a REFI-QDA codebook (.qdc).
    void import_codebook();

signals:
    void open_evocation(qint64 entrevista_id, qint64 start, qint64 end);
    void codes_changed();

private:
    QString project_root_;
    QString project_name_;
};
