#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static QString about_text();

    QTextEdit* text_area = nullptr;
    QPushButton* close_btn = nullptr;
};
