#include "ui/components/AutocompleteLineEdit.h"

#include "text/TextRules.h"
#include "ui/styles/Styles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStringListModel>
#include <QWindow>

namespace {

class ClickPastPopup : public QObject {
public:
    static constexpr auto name = "clickPastPopup";
    explicit ClickPastPopup(QCompleter* completer) : QObject(completer) {
        setObjectName(QLatin1String(name));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto* popup = qobject_cast<QWidget*>(watched);
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!popup || popup->rect().contains(press->position().toPoint()))
            return false;
        const QPoint global = press->globalPosition().toPoint();
        popup->hide();
        // The press goes to the window under it as a window's own press, so that the widget
        // there gets the release that follows as well (a button then emits its click).
        QWidget* target = QApplication::widgetAt(global);
        if (!target || !target->isEnabled())
            return true;
        QWindow* window = target->window()->windowHandle();
        if (!window)
            return true;
        const QPointF local = window->mapFromGlobal(press->globalPosition());
        QMouseEvent replay(QEvent::MouseButtonPress, local, local, press->globalPosition(),
                           press->button(), press->buttons(), press->modifiers(),
                           press->pointingDevice());
        QCoreApplication::sendEvent(window, &replay);
        return true;
    }
};

} // namespace

void pass_clicks_past_popup(QCompleter* completer) {
    if (!completer || completer->findChild<QObject*>(QLatin1String(ClickPastPopup::name),
                                                     Qt::FindDirectChildrenOnly))
        return;
    // Installed after the completer's own filter, so it sees the press first.
    completer->popup()->installEventFilter(new ClickPastPopup(completer));
}

AutocompleteLineEdit::AutocompleteLineEdit(const QStringList& items, QWidget* parent)
    : QLineEdit(parent) {
    model = new QStringListModel(this);
    completer = new QCompleter(model, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    pass_clicks_past_popup(completer);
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
