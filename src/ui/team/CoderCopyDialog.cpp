/*
 * Asks for what a copy of the project for a second coder needs and only checks the answers. The
 * constructor builds a form: the copy's coder, this project's coder, the target folder from a
 * NewFolderField, and a check box for including existing evocations. The create button is wired to
 * save, which accepts only when every check passes. The caller reads the answers back through the
 * public widget pointers once exec returns Accepted, and then makes the copy.
 */
#include "ui/team/CoderCopyDialog.h"

#include "text/TextRules.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/MessageBox.h"
#include "ui/common/NewFolderField.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CoderCopyDialog::CoderCopyDialog(const QString& own_coder, const QString& suggested_folder,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Criar Cópia para Outro Codificador"));
    resize(560, 260);
    auto* layout = new QVBoxLayout(this);
    //: The two quoted names are the menu commands "Compare Codings..." and "Merge Evocations
    //: from Another Project...".
    auto* intro =
        new QLabel(tr("A cópia leva as entrevistas, os sujeitos, as categorias e as espacialidades "
                      "deste projeto. O outro codificador trabalha nela sem ver as suas "
                      "evocações; depois, use \"Comparar Codificações...\" e \"Mesclar "
                      "Evocações de Outro Projeto...\"."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    coder_input = new QLineEdit;
    coder_input->setPlaceholderText(tr("Nome de quem vai codificar a cópia"));
    form->addRow(tr("Codificador da cópia:"), coder_input);
    // The field is prefilled with own_coder; it is read-only when a name was given and editable
    // when it was empty.
    own_coder_input = new QLineEdit(own_coder);
    own_coder_input->setPlaceholderText(tr("Seu nome, como codificador deste projeto"));
    own_coder_label = new QLabel(tr("Codificador deste projeto:"));
    form->addRow(own_coder_label, own_coder_input);
    // A name already kept is shown, not asked for again.
    own_coder_input->setReadOnly(!own_coder.isEmpty());
    auto* folder = new NewFolderField(suggested_folder, tr("Pasta onde criar a cópia"));
    // The folder field's line edit and browse button are kept, so the caller can read the chosen
    // path.
    folder_input = folder->input;
    browse_btn = folder->browse_btn;
    form->addRow(tr("Pasta do novo projeto:"), folder);
    with_evocations_check = new QCheckBox(tr("Incluir as evocações já feitas"));
    // The empty label puts the check box in the field column, aligned with the inputs above it.
    form->addRow(QString(), with_evocations_check);
    layout->addLayout(form);
    layout->addStretch();

    const DialogButtons buttons =
        add_dialog_buttons(this, layout, tr("Criar Cópia"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    create_btn = buttons.main;
    // Create goes to save rather than straight to accept, so the dialog closes only after the
    // checks.
    connect(create_btn, &QPushButton::clicked, this, &CoderCopyDialog::save);
}

void CoderCopyDialog::save() {
    QString missing;
    // The checks run in order and only the first failure is reported. Both names are compared
    // after trimming, so " Ana" and "Ana " count as the same name and the different-names message
    // is shown.
    if (TextRules::trimmed(coder_input->text()).isEmpty())
        missing = tr("Informe o nome do codificador da cópia.");
    else if (TextRules::trimmed(own_coder_input->text()).isEmpty())
        missing = tr("Informe o nome do codificador deste projeto.");
    else if (TextRules::trimmed(own_coder_input->text()) == TextRules::trimmed(coder_input->text()))
        missing = tr("Os dois codificadores precisam ter nomes diferentes.");
    else if (TextRules::trimmed(folder_input->text()).isEmpty())
        missing = tr("Escolha a pasta do novo projeto.");
    if (!missing.isEmpty()) {
        MessageBox::warning(this, tr("Campos obrigatórios"), missing);
        return;
    }
    // The dialog is accepted only when no message was set.
    accept();
}
