#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// The only way the program shows message boxes. In test mode nothing is shown: every box is
// recorded, and questions take the answers queued in advance.
class MessageBox {
public:
    enum class Kind { Information, Warning, Critical, Question };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
    };

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void critical(QWidget* parent, const QString& title, const QString& text);
    // Yes/No question; returns the button pressed (No when the box is closed otherwise).
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title,
                                                const QString& text);

    // Test seam.
    static void set_test_mode(bool enabled);
    static void queue_answer(QMessageBox::StandardButton answer);
    static const QList<Shown>& shown();
    static int pending_answers();
    static void reset();

private:
    static void show(QWidget* parent, Kind kind, const QString& title, const QString& text);
};
