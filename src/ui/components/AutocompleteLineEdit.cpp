#include "ui/components/AutocompleteLineEdit.h"

#include "text/TextRules.h"
#include "ui/styles/Styles.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QStringListModel>

AutocompleteLineEdit::AutocompleteLineEdit(const QStringList& items, QWidget* parent)
    : QLineEdit(parent) {
    model = new QStringListModel(this);
    completer = new QCompleter(model, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    if (!items.isEmpty())
        set_items(items);
}

void AutocompleteLineEdit::set_items(const QStringList& items) {
    model->setStringList(items);
}

QStringList AutocompleteLineEdit::items() const {
    return model->stringList();
}

QString AutocompleteLineEdit::get_value() const {
    return TextRules::trimmed(text());
}

void AutocompleteLineEdit::show_all_suggestions() {
    completer->setCompletionPrefix(text());
    completer->complete();
}

void AutocompleteLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Styles::theme_popup(completer->popup(), this);
    // The pop-up hands the focus back when it closes (choice, Escape, click outside):
    // reopening it then would trap the user in the field.
    if (event->reason() != Qt::PopupFocusReason)
        show_all_suggestions();
}

void AutocompleteLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    show_all_suggestions();
}
