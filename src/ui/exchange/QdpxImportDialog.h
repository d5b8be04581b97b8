#pragma once

#include "exchange/CodeMapping.h"
#include "exchange/QdeProject.h"

#include <QDialog>
#include <optional>

class CodeMappingEditor;
class QLineEdit;
class QPushButton;

// Asks where a project brought in from a REFI-QDA file goes and, when the file was not written
// by Corvelo, what its codes stand for. The window does the import; the dialog only checks.
class QdpxImportDialog : public QDialog {
    Q_OBJECT

public:
    // corvelo_mapping: the file's own mapping, when it has Corvelo's code groups.
    QdpxImportDialog(const Qde::Project& project, const std::optional<CodeMapping>& corvelo_mapping,
                     const QString& suggested_folder, QWidget* parent = nullptr);

    CodeMapping mapping() const;

    QLineEdit* folder_input = nullptr;
    QPushButton* browse_btn = nullptr;
    CodeMappingEditor* editor = nullptr; // only for files of other programs
    QPushButton* cancel_btn = nullptr;
    QPushButton* import_btn = nullptr;

public slots:
    // Accepts when a folder is given and the mapping gives both halves of a pair.
    void save();

private:
    std::optional<CodeMapping> corvelo_mapping_;
};
