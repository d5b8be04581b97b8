#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The folder a new project goes in: its path, and "Procurar..." to put the same folder name
// under another parent folder.
class NewFolderField : public QWidget {
    Q_OBJECT

public:
    // caption: the title of the folder chooser.
    NewFolderField(const QString& suggested_folder, const QString& caption,
                   QWidget* parent = nullptr);

    QLineEdit* input = nullptr;
    QPushButton* browse_btn = nullptr;

public slots:
    void browse();

private:
    QString caption_;
};
