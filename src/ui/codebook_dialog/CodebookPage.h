#pragma once

#include "models/CodeDomain.h"
#include "models/CodebookEntry.h"

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class StepCommand;

// One list of the codebook (the categories or the spatialities): the codes with their counts
// and possible duplicates on the left, the chosen code's name, definition, coding rule, notes
// and evocations (ticked ones are its anchor examples) on the right.
class CodebookPage : public QWidget {
    Q_OBJECT

public:
    CodebookPage(CodeDomain domain, std::function<void(StepCommand*)> record,
                 QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    QTreeWidget* duplicates = nullptr;
    QPushButton* merge_btn = nullptr;
    QPushButton* delete_btn = nullptr;
    QLineEdit* name_edit = nullptr;
    QPushButton* rename_btn = nullptr;
    QPlainTextEdit* description_edit = nullptr;
    QPlainTextEdit* rule_edit = nullptr;
    QPlainTextEdit* notes_edit = nullptr;
    QListWidget* evocation_list = nullptr;
    QPushButton* save_btn = nullptr;

    // Reads the codes again, keeping the chosen one when it is still there.
    void load(qint64 keep_id = 0);
    // Selects the codes (the first one current), as a double click on a group of duplicates does.
    void select_codes(const QList<qint64>& ids);
    qint64 current_id() const;
    // Saves the chosen code's texts and anchors when they were edited; false after an error box.
    bool save_pending();

public slots:
    void save_guide();
    void rename_current();
    void merge_selected();
    void delete_current();

signals:
    // A double click on one of the code's evocations.
    void open_evocation(qint64 entrevista_id, qint64 start, qint64 end);
    // The codes or their evocations changed (the window's lists follow).
    void codes_changed();

private:
    void build();
    void show_current();
    void show_duplicates();
    void merge_into(qint64 into, const QList<qint64>& from);
    QString domain_word(int count) const;

    CodeDomain domain_;
    std::function<void(StepCommand*)> record_;
    QList<CodebookEntry> entries_;
    qint64 shown_id_ = 0;
    bool dirty_ = false;
    bool loading_ = false;
};
