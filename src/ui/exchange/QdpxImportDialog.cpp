#include "ui/exchange/QdpxImportDialog.h"

#include "text/TextRules.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/MessageBox.h"
#include "ui/common/NewFolderField.h"
#include "ui/exchange/CodeMappingEditor.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QdpxImportDialog::QdpxImportDialog(const Qde::Project& project,
                                   const std::optional<CodeMapping>& fixed_mapping,
                                   const QString& suggested_folder, QWidget* parent)
    : QDialog(parent), fixed_mapping_(fixed_mapping) {
    setWindowTitle(tr("Importar Projeto (REFI-QDA)"));
    auto* layout = new QVBoxLayout(this);
    const qint64 selections = project.selection_count();
    qint64 group_codes = 0; // codes that only group others, counted apart as the summary does
    for (const Qde::Code& code : project.codes)
        group_codes += code.codable ? 0 : 1;
    const QString origin = project.origin.isEmpty() ? tr("programa não informado") : project.origin;
    //: What the file to import holds: %1 is the project's name, %2 the program that wrote it.
    file_summary =
        new QLabel(tr("<b>%1</b> (%2): %3 fonte(s) de texto, %4 seleção(ões), %5 código(s) e "
                      "%6 grupo(s) de códigos, %7 caso(s).")
                       .arg(project.name.toHtmlEscaped(), origin.toHtmlEscaped())
                       .arg(project.sources.size())
                       .arg(selections)
                       .arg(project.codes.size() - group_codes)
                       .arg(group_codes)
                       .arg(project.cases.size()));
    file_summary->setWordWrap(true);
    layout->addWidget(file_summary);
    if (fixed_mapping) {
        auto* own =
            new QLabel(project.codes.isEmpty()
                           ? tr("O arquivo não tem códigos: vêm as fontes de texto, como "
                                "entrevistas, e os casos, como sujeitos.")
                           : tr("O arquivo tem os grupos de códigos do Corvelo: categorias, "
                                "espacialidades, elementos, sujeitos da relação e períodos "
                                "voltam como eram."));
        own->setWordWrap(true);
        layout->addWidget(own);
        resize(560, 200);
    } else {
        editor = new CodeMappingEditor(project);
        layout->addWidget(editor, 1);
        resize(760, 700);
    }

    auto* form = new QFormLayout;
    auto* folder = new NewFolderField(suggested_folder, tr("Pasta onde criar o projeto"));
    folder_input = folder->input;
    browse_btn = folder->browse_btn;
    form->addRow(tr("Pasta do novo projeto:"), folder);
    layout->addLayout(form);

    const DialogButtons buttons =
        add_dialog_buttons(this, layout, tr("Importar"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    import_btn = buttons.main;
    connect(import_btn, &QPushButton::clicked, this, &QdpxImportDialog::save);
}

CodeMapping QdpxImportDialog::mapping() const {
    return editor ? editor->mapping() : *fixed_mapping_;
}

void QdpxImportDialog::save() {
    QString missing;
    if (TextRules::trimmed(folder_input->text()).isEmpty())
        missing = tr("Escolha a pasta do novo projeto.");
    else if (editor && !editor->maps_both_halves())
        missing = tr("Marque ao menos um código como Categoria e um como Espacialidade.");
    if (!missing.isEmpty()) {
        MessageBox::warning(this, tr("Campos obrigatórios"), missing);
        return;
    }
    accept();
}
