#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextEdit;

// Asks for a project's name, notes and destination, then creates the project folder,
// its database and its project row.
class NewProjectDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewProjectDialog(QWidget* parent = nullptr);

    static constexpr auto database_file_name = "projeto.tavessa";
    static const QStringList& sub_folders();
    // "Corvelo {nome}" without the ten characters a folder name cannot carry.
    static QString folder_name_for(const QString& nome);

    QString project_path;
    QString db_filepath;

    QLineEdit* name_input = nullptr;
    QTextEdit* desc_input = nullptr;
    QTextEdit* method_input = nullptr;
    QLineEdit* path_input = nullptr;
    QPushButton* browse_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QPushButton* create_btn = nullptr;

public slots:
    void browse_folder();
    void create_project();

private:
    void init_ui();
    // Creates folders, database and row; throws AppError.
    void create_on_disk(const QString& folder, const QString& nome);
};
