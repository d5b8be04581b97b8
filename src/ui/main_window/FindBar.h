#pragma once

#include "search/TextSearch.h"

#include <QFutureWatcher>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
class ReaderMarks;

// The find bar under the reader: finds a word in the transcript shown, counts and marks every
// match, and selects the current one in the reader (so that "Analisar trecho" codes it).
// The search runs on a worker thread: typing never waits for a long transcript.
class FindBar : public QWidget {
    Q_OBJECT

public:
    FindBar(QTextEdit* reader, ReaderMarks* marks, QWidget* parent = nullptr);

    QLineEdit* query_input = nullptr;
    QLabel* count_label = nullptr;
    QToolButton* previous_btn = nullptr;
    QToolButton* next_btn = nullptr;
    QCheckBox* exact_check = nullptr;
    QToolButton* close_btn = nullptr;

    // Shows the bar with the query selected for typing over.
    void open();
    // The transcript shown changed: searched again when the bar is open.
    void set_text(const QString& text);
    void find_next();
    void find_previous();
    void close_bar();

    const QList<TextSearch::Match>& matches() const { return matches_; }
    int current() const { return current_; }
    // Whether a search has still to come back.
    bool searching() const { return running; }

signals:
    // A search came back and its matches are shown.
    void matches_changed();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslate_ui();
    void search();
    void take_results();
    void go_to(int index);
    void show_count();

    QLabel* caption = nullptr;
    QTextEdit* reader;
    ReaderMarks* marks;
    QString text;
    QFutureWatcher<QList<TextSearch::Match>> watcher;
    bool running = false; // a search is out and its results not yet taken
    bool stale = false;   // the query or the text changed while a search ran
    QList<TextSearch::Match> matches_;
    int current_ = -1;
};
