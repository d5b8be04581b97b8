/*
 * Lets the user give a role to each code of an imported project and shows the effect as the
 * choices change. The constructor builds one tree row and one role combo per code, in project
 * order, so index i of items_, role_boxes and project_.codes names the same code. mapping reads
 * the combos and the missing-half controls into a CodeMapping, and set_mapping writes one back
 * into them. refresh redraws the inherited-role captions and the counts line after every change.
 * Mappings can be loaded from and saved to JSON files through the file chooser.
 */
#include "ui/exchange/CodeMappingEditor.h"

#include "common/AppError.h"
#include "common/SafeFile.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Role = CodeMapping::Role;

// Column indexes of the tree; RoleColumn holds a combo widget rather than text.
enum Column { NameColumn, CodingsColumn, RoleColumn };

} // namespace

QString CodeMappingEditor::mapping_filter() {
    return tr("Mapeamento de códigos (*.json)");
}

// A role's name as the window offers it (the mapping file keeps its own key for it).
QString CodeMappingEditor::role_name(Role role) {
    switch (role) {
    case Role::Categoria:
        //: A role a code of the imported file can have: it gives discursive categories.
        return tr("Categoria");
    case Role::Espacialidade:
        //: A role a code of the imported file can have: it gives discursive spatialities.
        return tr("Espacialidade");
    case Role::Elemento:
        return tr("Elemento");
    case Role::SujeitoRelacao:
        return tr("Sujeito da relação");
    case Role::Periodo:
        return tr("Período");
    case Role::Ignorar:
        //: A role a code of the imported file can have: its codings are left out.
        return tr("Ignorar");
    // None gives empty text, because refresh sets the caption of the first combo entry itself.
    case Role::None:
        break;
    }
    return {};
}

CodeMappingEditor::CodeMappingEditor(const Qde::Project& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* intro = new QLabel(
        tr("Diga o que são os códigos deste arquivo. Um código marcado passa o seu papel aos "
           "filhos que não têm papel próprio; os códigos sem papel ficam de fora. Cada par de uma "
           "categoria e uma espacialidade numa seleção vira uma evocação."));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    tree = new QTreeWidget;
    tree->setColumnCount(3);
    //: Column headers of the imported file's code tree: the code, how many codings it has,
    //: and the role chosen for it.
    tree->setHeaderLabels({tr("Código"), tr("Codificações"), tr("Papel")});
    tree->setAccessibleName(tr("Códigos do arquivo"));
    tree->setUniformRowHeights(true);
    for (int i = 0; i < project.codes.size(); ++i) {
        const Qde::Code& code = project.codes[i];
        auto* item =
            code.parent < 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(items_[code.parent]);
        item->setText(NameColumn, code.name);
        item->setText(CodingsColumn, QString::number(code.codings));
        item->setTextAlignment(CodingsColumn, Qt::AlignRight | Qt::AlignVCenter);
        if (!code.description.isEmpty())
            item->setToolTip(NameColumn, code.description);
        items_.append(item);
        auto* box = new QComboBox;
        // The first entry carries Role::None and means the code has no role of its own; refresh
        // rewrites its caption to show what the code inherits.
        box->addItem(QString(), int(Role::None));
        for (const Role role : CodeMapping::roles())
            box->addItem(role_name(role), int(role));
        //: %1 is the name of a code of the imported file.
        box->setAccessibleName(tr("Papel de %1").arg(code.name));
        tree->setItemWidget(item, RoleColumn, box);
        role_boxes.append(box);
        // Each change of a role updates the captions and counts first, then tells listeners.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            refresh();
            emit changed();
        });
    }
    tree->expandAll();
    tree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(CodingsColumn, QHeaderView::ResizeToContents);
    tree->header()->setSectionResizeMode(RoleColumn, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    layout->addWidget(tree, 1);

    counts_label = new QLabel;
    layout->addWidget(counts_label);

    auto* missing =
        new QLabel(tr("Uma seleção com categoria mas sem espacialidade (ou o contrário):"));
    layout->addWidget(missing);
    auto* fill_row = new QHBoxLayout;
    //: Followed by a field with the value the missing half gets.
    fill_radio = new QRadioButton(tr("recebe o valor"));
    fill_radio->setChecked(true);
    missing_input = new QLineEdit(CodeMapping::default_missing_value);
    missing_input->setAccessibleName(tr("Valor para a metade que falta"));
    skip_radio = new QRadioButton(tr("ignorar a seleção"));
    fill_row->addWidget(fill_radio);
    fill_row->addWidget(missing_input, 1);
    fill_row->addSpacing(16);
    fill_row->addWidget(skip_radio);
    layout->addLayout(fill_row);
    // The fill-value field can be edited only while "recebe o valor" is checked.
    connect(fill_radio, &QRadioButton::toggled, missing_input, &QLineEdit::setEnabled);

    auto* file_row = new QHBoxLayout;
    load_btn = new QPushButton(tr("Carregar Mapeamento..."));
    save_btn = new QPushButton(tr("Salvar Mapeamento..."));
    file_row->addWidget(load_btn);
    file_row->addWidget(save_btn);
    file_row->addStretch();
    layout->addLayout(file_row);
    connect(load_btn, &QPushButton::clicked, this, &CodeMappingEditor::load_mapping);
    connect(save_btn, &QPushButton::clicked, this, &CodeMappingEditor::save_mapping);
    // Fills the first-entry captions and the counts line before the user changes anything.
    refresh();
}

CodeMapping CodeMappingEditor::mapping() const {
    CodeMapping mapping;
    // Only each code's own role is stored, keyed by guid; inherited roles are worked out later by
    // role_of from the project tree.
    for (int i = 0; i < role_boxes.size(); ++i)
        mapping.set_role(project_.codes[i].guid, Role(role_boxes[i]->currentData().toInt()));
    const QString missing = missing_input->text().trimmed();
    // Skip checked means no fill value at all. Otherwise a blank or all-space field falls back to
    // the default, so "  " yields default_missing_value, never an empty value.
    if (skip_radio->isChecked())
        mapping.missing_value.reset();
    else
        mapping.missing_value = missing.isEmpty() ? CodeMapping::default_missing_value : missing;
    return mapping;
}

void CodeMappingEditor::set_mapping(const CodeMapping& mapping) {
    for (int i = 0; i < role_boxes.size(); ++i) {
        // Signals are blocked so that setting every combo does not run refresh and emit changed
        // once per code; both run once below.
        QSignalBlocker quiet(role_boxes[i]);
        role_boxes[i]->setCurrentIndex(
            role_boxes[i]->findData(int(mapping.own_role(project_.codes[i].guid))));
    }
    if (mapping.missing_value) {
        fill_radio->setChecked(true);
        missing_input->setText(*mapping.missing_value);
    } else {
        skip_radio->setChecked(true);
    }
    refresh();
    emit changed();
}

bool CodeMappingEditor::maps_both_halves() const {
    // True only when at least one code has Categoria and one has Espacialidade, by its own role or
    // an inherited one; codes that are not codable count as well.
    const CodeMapping current = mapping();
    bool categories = false, spatialities = false;
    for (int i = 0; i < project_.codes.size(); ++i) {
        const Role role = current.role_of(project_, i);
        categories = categories || role == Role::Categoria;
        spatialities = spatialities || role == Role::Espacialidade;
    }
    return categories && spatialities;
}

// Each code without a role of its own says what it takes from its parents, and the line below
// the tree counts the codes and codings of each half of the pair.
void CodeMappingEditor::refresh() {
    // Example: a parent set to Categoria with a codable child left on the first entry: the child's
    // entry reads "Como o pai (Categoria)", and the child adds 1 code and its codings to the
    // category totals.
    const CodeMapping current = mapping();
    qint64 category_codes = 0, spatiality_codes = 0, category_codings = 0, spatiality_codings = 0;
    for (int i = 0; i < project_.codes.size(); ++i) {
        const Role role = current.role_of(project_, i);
        const Qde::Code& code = project_.codes[i];
        role_boxes[i]->setItemText(
            0, role == Role::None
                   ? tr("Sem papel")
                   //: A code without a role of its own takes its parent's; %1 is that role.
                   : tr("Como o pai (%1)").arg(role_name(role)));
        // Codes that are not codable still get their caption, but they stay out of the counts.
        if (!code.codable)
            continue;
        if (role == Role::Categoria) {
            ++category_codes;
            category_codings += code.codings;
        } else if (role == Role::Espacialidade) {
            ++spatiality_codes;
            spatiality_codings += code.codings;
        }
    }
    counts_label->setText(tr("Categorias: %1 código(s), %2 codificação(ões) · "
                             "Espacialidades: %3 código(s), %4 codificação(ões)")
                              .arg(category_codes)
                              .arg(category_codings)
                              .arg(spatiality_codes)
                              .arg(spatiality_codings));
}

void CodeMappingEditor::load_mapping() {
    const QString path = FileDialog::get_open_file_name(this, tr("Carregar Mapeamento de Códigos"),
                                                        QString(), mapping_filter());
    // An empty path means the chooser was cancelled.
    if (path.isEmpty())
        return;
    try {
        // If reading the file raises AppError, set_mapping is never reached, so the current
        // choices stay as they were and only the error box appears.
        set_mapping(CodeMapping::read_file(path, project_));
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro no Mapeamento"),
                             tr("O mapeamento não foi carregado: %1").arg(error.message()));
    }
}

void CodeMappingEditor::save_mapping() {
    const QString path =
        FileDialog::get_save_file_name(this, tr("Salvar Mapeamento de Códigos"),
                                       QStringLiteral("mapeamento.json"), mapping_filter());
    if (path.isEmpty())
        return;
    try {
        SafeFile file(path);
        file.open_for_writing();
        const QByteArray json = mapping().to_json(project_);
        // A write that returns fewer bytes than the JSON holds goes to abandon with a reason,
        // before commit is reached.
        if (file.write(json) != json.size())
            file.abandon(tr("falha ao gravar"));
        file.commit();
    } catch (const AppError& error) {
        // The AppError's message follows a fixed sentence, so the box says what failed and why.
        MessageBox::critical(this, tr("Erro no Mapeamento"),
                             tr("O mapeamento não foi salvo: %1").arg(error.message()));
    }
}
