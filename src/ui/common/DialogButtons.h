#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

// The closing row of the program's forms: a stretch, "Cancelar" (rejects the dialog) and the
// main button, which is the default so that Enter in a one-line field acts on it.
struct DialogButtons {
    QPushButton* cancel = nullptr;
    QPushButton* main = nullptr;
};

DialogButtons add_dialog_buttons(QDialog* dialog, QBoxLayout* layout, const QString& main_text,
                                 const QString& main_object_name);
