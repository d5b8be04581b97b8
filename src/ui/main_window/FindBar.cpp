/*
 * Runs the find bar under the reader. Typing in the query or toggling the exact check calls
 * search(), which hands the query, the sensitivity and a copy of the shown text to a QtConcurrent
 * worker and returns at once. When the worker ends, the watcher's finished signal calls
 * take_results() on the GUI thread. That method stores the matches, picks the first one at or
 * after the reader's selection and passes it to go_to(), which selects it and marks all matches
 * through ReaderMarks, then refreshes the count. The running and stale flags keep at most one
 * search out at a time: a change made meanwhile is searched once the running search returns.
 */
#include "ui/main_window/FindBar.h"

#include "common/AppError.h"
#include "ui/main_window/ReaderMarks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

// The reader and marks pointers are kept for the bar's whole life. The bar starts hidden, so the
// first open() runs the first search.
FindBar::FindBar(QTextEdit* reader_, ReaderMarks* marks_, QWidget* parent)
    : QWidget(parent), reader(reader_), marks(marks_) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(4);

    caption = new QLabel;
    layout->addWidget(caption);
    query_input = new QLineEdit;
    caption->setBuddy(query_input);
    query_input->setClearButtonEnabled(true);
    // The filter catches Enter on the line edit before the line edit handles it; see eventFilter.
    query_input->installEventFilter(this);
    query_input->setMinimumWidth(140);
    layout->addWidget(query_input, 1);

    count_label = new QLabel;
    count_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(count_label);

    auto tool_button = [layout](Qt::ArrowType arrow) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        layout->addWidget(button);
        return button;
    };
    previous_btn = tool_button(Qt::UpArrow);
    next_btn = tool_button(Qt::DownArrow);

    exact_check = new QCheckBox;
    layout->addWidget(exact_check);

    close_btn = new QToolButton;
    close_btn->setText(QStringLiteral("✕"));
    close_btn->setAutoRaise(true);
    layout->addWidget(close_btn);
    // Must come after every widget exists, because it sets text on all of them and calls
    // show_count.
    retranslate_ui();

    connect(query_input, &QLineEdit::textChanged, this, &FindBar::search);
    connect(exact_check, &QCheckBox::toggled, this, &FindBar::search);
    connect(previous_btn, &QToolButton::clicked, this, &FindBar::find_previous);
    connect(next_btn, &QToolButton::clicked, this, &FindBar::find_next);
    connect(close_btn, &QToolButton::clicked, this, &FindBar::close_bar);
    // QFutureWatcher emits finished in the watcher's own thread, here the GUI thread, so
    // take_results may touch widgets.
    connect(&watcher, &QFutureWatcher<QList<TextSearch::Match>>::finished, this,
            &FindBar::take_results);
    hide();
}

void FindBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate_ui();
    QWidget::changeEvent(event);
}

// Every text of the bar, set here and again whenever the language changes.
void FindBar::retranslate_ui() {
    //: The find bar under the reader.
    caption->setText(tr("Localizar:"));
    query_input->setAccessibleName(tr("Localizar na entrevista"));
    query_input->setPlaceholderText(tr("Palavra ou expressão..."));
    // The label is kept at least as wide as the "no match" text, so the bar's layout doesn't jump
    // when that text appears.
    count_label->setMinimumWidth(
        count_label->fontMetrics().horizontalAdvance(tr("Nenhuma ocorrência")));
    const QString previous = tr("Ocorrência anterior (Shift+F3)");
    previous_btn->setToolTip(previous);
    previous_btn->setAccessibleName(previous);
    const QString next = tr("Próxima ocorrência (F3)");
    next_btn->setToolTip(next);
    next_btn->setAccessibleName(next);
    exact_check->setText(tr("Diferenciar maiúsculas e acentos"));
    close_btn->setToolTip(tr("Fechar a busca (Esc)"));
    close_btn->setAccessibleName(tr("Fechar a busca"));
    show_count();
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    // Esc from anywhere in the bar (the keys its fields leave to it) closes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close_bar();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    // Enter goes to the next match, Shift+Enter to the one before.
    if (watched == query_input && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift is tested as a flag, so Shift held together with other modifiers still goes
            // back.
            if (key->modifiers() & Qt::ShiftModifier)
                find_previous();
            else
                find_next();
            // Returning true consumes the key, so the line edit never receives the Enter.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::open() {
    // Only a bar that was hidden searches on open. Reopening an open bar just refocuses it and
    // selects the query, keeping the current matches.
    const bool was_hidden = isHidden();
    show();
    query_input->setFocus(Qt::ShortcutFocusReason);
    query_input->selectAll();
    if (was_hidden)
        search();
}

void FindBar::set_text(const QString& new_text) {
    // The old matches are positions in the old text, so they are dropped at once. A hidden bar
    // searches the new text on its next open.
    text = new_text;
    matches_.clear();
    current_ = -1;
    if (isVisible())
        search();
}

void FindBar::close_bar() {
    hide();
    matches_.clear();
    current_ = -1;
    // Clears the highlights and gives focus back to the reader, so reading by keyboard goes on
    // there.
    marks->clear_found();
    reader->setFocus(Qt::OtherFocusReason);
}

void FindBar::search() {
    if (isHidden())
        return;
    // At most one search runs at a time; the newer request is only remembered here.
    if (running) {
        stale = true; // searched again when the running one comes back
        return;
    }
    stale = false;
    const QString query = query_input->text();
    // An empty query is settled without a worker. It still emits matches_changed, so listeners see
    // the empty list.
    if (query.isEmpty()) {
        matches_.clear();
        current_ = -1;
        marks->clear_found();
        show_count();
        emit matches_changed();
        return;
    }
    const auto sensitivity =
        exact_check->isChecked() ? TextSearch::Sensitivity::Exact : TextSearch::Sensitivity::Folded;
    running = true;
    // The query and a copy of text are captured by value, so the worker never reads members that
    // the GUI thread may change meanwhile.
    watcher.setFuture(QtConcurrent::run([query, sensitivity, shown = text] {
        try {
            return TextSearch(query, sensitivity).find_all(shown);
        } catch (const AppError&) {
            return QList<TextSearch::Match>(); // no collation: nothing found
        }
    }));
}

void FindBar::take_results() {
    running = false;
    // A result that went stale, or that came back after the bar closed, is dropped. search() then
    // starts the newer search, or returns because the bar is hidden.
    if (stale || isHidden()) {
        search();
        return;
    }
    matches_ = watcher.result();
    // The first match from where the reader's selection starts, as the researcher reads on.
    const qint64 from = reader->textCursor().selectionStart();
    // lower_bound requires the matches ordered by start. For example, with starts 10, 50 and 90, a
    // selection starting at 60 gives index 2.
    const auto at = std::lower_bound(
        matches_.cbegin(), matches_.cend(), from,
        [](const TextSearch::Match& m, qint64 position) { return m.start < position; });
    // A selection past the last match wraps to the first one: in the example above, a start of 95
    // gives 0. No match at all gives -1.
    current_ = matches_.isEmpty() ? -1 : int(at == matches_.cend() ? 0 : at - matches_.cbegin());
    go_to(current_);
    emit matches_changed();
}

void FindBar::find_next() {
    if (matches_.isEmpty())
        return;
    // Wraps around: with 5 matches, the next one after index 4 is 0.
    go_to((current_ + 1) % matches_.size());
}

void FindBar::find_previous() {
    if (matches_.isEmpty())
        return;
    // Adding the size before the modulo keeps the index from going negative: from 0 with 5
    // matches, (0 - 1 + 5) % 5 = 4.
    go_to((current_ - 1 + matches_.size()) % matches_.size());
}

void FindBar::go_to(int index) {
    current_ = index;
    // A negative index selects nothing, but the marks are still replaced below, so old highlights
    // disappear.
    if (index >= 0)
        marks->select(matches_[index].start, matches_[index].end);
    marks->set_found(matches_, current_);
    show_count();
}

// The label has three states: an empty query shows nothing, a query without matches says so, and
// otherwise it shows the 1-based position. For example, current_ 2 with 12 matches reads "3 de
// 12".
void FindBar::show_count() {
    if (query_input->text().isEmpty())
        count_label->clear();
    else if (matches_.isEmpty())
        count_label->setText(tr("Nenhuma ocorrência"));
    else
        //: The match shown and how many there are: "3 of 12".
        count_label->setText(tr("%1 de %2").arg(current_ + 1).arg(matches_.size()));
}
