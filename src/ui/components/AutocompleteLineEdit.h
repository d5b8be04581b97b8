#pragma once

#include <QLineEdit>
#include <QStringList>

class QCompleter;
class QStringListModel;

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
