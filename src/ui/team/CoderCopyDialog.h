#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks what a copy of the project for a second coder needs: the new coder's name, where the new
// project goes, whether the evocations already made go too, and (when the project has none yet)
// the name of this project's own coder. The window does the copy; the dialog only checks.
class CoderCopyDialog : public QDialog {
    Q_OBJECT

public:
    // own_coder: this project's coder, or empty when it has none yet (then it is asked for).
    CoderCopyDialog(const QString& own_coder, const QString& suggested_folder,
                    QWidget* parent = nullptr);

    QLineEdit* coder_input = nullptr;
    QLabel* own_coder_label = nullptr;
    QLineEdit* own_coder_input = nullptr;
    QLineEdit* folder_input = nullptr;
    QPushButton* browse_btn = nullptr;
    QCheckBox* with_evocations_check = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* create_btn = nullptr;

public slots:
    // Accepts when the fields are filled in, else says what is missing.
    void save();
};
