#pragma once

#include <QLineEdit>
#include <QStringList>

class QCompleter;
class QStringListModel;

// Qt's completer takes a click outside its pop-up only to close the pop-up, so the button or
// field clicked would need a second click. After this, the pop-up closes and the click goes on
// to what is under it. The field below does it for its own completer; other fields with a
// completer (an editable combo box's) call it for theirs.
void pass_clicks_past_popup(QCompleter* completer);

// A one-line field that offers the known values containing what it holds, in a pop-up that
// opens when the field gets the focus or is clicked. Any text may still be typed.
class AutocompleteLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit AutocompleteLineEdit(const QStringList& items = {}, QWidget* parent = nullptr);

    void set_items(const QStringList& items);
    // The text without white space at both ends.
    QString get_value() const;
    QStringList items() const;

    // Installed as the field's completer; owned by the field.
    QCompleter* completer = nullptr;
    QStringListModel* model = nullptr;

public slots:
    void show_all_suggestions();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
