#pragma once

#include "search/TextSearch.h"

#include <QList>
#include <QObject>
#include <QTextCursor>
#include <optional>

class QTextEdit;
class QWidget;

// What the reader marks over the transcript: the evocation being looked at, the words the
// find bar found and the one it is on. Found words are marked only where the reader shows
// text, and marked again as it scrolls: a common word in a long transcript has tens of
// thousands of matches, and the reader would measure every one of them on every paint.
class ReaderMarks : public QObject {
    Q_OBJECT

public:
    explicit ReaderMarks(QTextEdit* reader);

    // Selects [start, end) in the reader (both kept within its text) and scrolls it into view;
    // returns the span selected.
    TextSearch::Match select(qint64 start, qint64 end);

    void set_evocation(qint64 start, qint64 end);
    void clear_evocation();
    // current: index into matches of the one the find bar is on, or -1.
    void set_found(QList<TextSearch::Match> matches, int current);
    void clear_found();
    // Both, for a new transcript.
    void clear();

    // Found words marked now (the ones in view, and the current one).
    int marked_found_count() const { return marked_found; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    // A cursor over [start, end), both kept within the reader's text.
    QTextCursor span_cursor(qint64 start, qint64 end) const;

    QTextEdit* reader;
    QWidget* viewport;
    std::optional<TextSearch::Match> evocation;
    QList<TextSearch::Match> found;
    int current = -1;
    int marked_found = 0;
};
