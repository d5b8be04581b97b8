#pragma once

#include "coding/CodingChange.h"
#include "search/ProjectSearch.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Searches every interview of the project and lists the hits: interview, position and the
// hit in its context as a concordance (the words before, the hit in bold, the words after,
// the hits aligned in one column). A double click opens the hit in the reader; selected hits
// can be coded in one go. Stays open beside the window while the researcher reads.
class ProjectSearchDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProjectSearchDialog(QWidget* parent = nullptr);

    QLineEdit* query_input = nullptr;
    QCheckBox* exact_check = nullptr;
    QPushButton* search_btn = nullptr;
    QLabel* summary_label = nullptr;
    QTableWidget* results_table = nullptr;
    QPushButton* code_btn = nullptr;
    QPushButton* close_btn = nullptr;

    const ProjectSearch::Result& result() const { return result_; }

    enum Column { InterviewColumn, PositionColumn, BeforeColumn, FoundColumn, AfterColumn };

public slots:
    void run_search();
    void code_selected();

signals:
    void open_hit(qint64 entrevista_id, qint64 start, qint64 end);
    // Evocations were created from hits; the change is for undo.
    void hits_coded(const CodingChange& change);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate_ui();
    void show_result();
    // The line over the hits: what to do before a search, what the last one found after.
    void show_summary();
    QLabel* caption = nullptr;
    ProjectSearch::Result result_;
    bool searched_ = false;
};
