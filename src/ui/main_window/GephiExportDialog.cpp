/*
 * Builds the dialog that asks which two fields a Gephi network crosses. Both combo boxes list the
 * same fields from ExportService::gephi_fields(), each entry showing a translated name and holding
 * the key as item data. get_selected_fields() returns those keys, and the caller checks them and
 * runs the export.
 */
#include "ui/main_window/GephiExportDialog.h"
#include "ui/common/DialogButtons.h"

#include "exporters/ExportService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fields' names in the chosen language; the keys go to the export as they are.
QString field_name(const QString& key, const QString& label) {
    // Built once, on the first call. It holds untranslated source texts that QT_TRANSLATE_NOOP
    // marks for the GephiExportDialog context, and tr() translates them at each lookup, so a
    // dialog built after a language change shows the new language.
    static const QHash<QString, const char*> names = {
        {QStringLiteral("categoria"),
         QT_TRANSLATE_NOOP("GephiExportDialog", "Categoria Discursiva")},
        {QStringLiteral("espacialidade"),
         QT_TRANSLATE_NOOP("GephiExportDialog", "Espacialidade Discursiva")},
        {QStringLiteral("sujeito"), QT_TRANSLATE_NOOP("GephiExportDialog", "Sujeito Entrevistado")},
        {QStringLiteral("entrevista"), QT_TRANSLATE_NOOP("GephiExportDialog", "Entrevista")},
        {QStringLiteral("elementos"),
         QT_TRANSLATE_NOOP("GephiExportDialog", "Elementos da Relação")},
        {QStringLiteral("sujeito_relacao"),
         QT_TRANSLATE_NOOP("GephiExportDialog", "Sujeito da Relação")},
        {QStringLiteral("periodo"), QT_TRANSLATE_NOOP("GephiExportDialog", "Período")},
        {QStringLiteral("evocacao"), QT_TRANSLATE_NOOP("GephiExportDialog", "Evocação (Trecho)")},
    };
    const char* name = names.value(key);
    // value() gives nullptr for a key missing from the table, and the field's own label is shown
    // instead.
    return name ? GephiExportDialog::tr(name) : label;
}

} // namespace

GephiExportDialog::GephiExportDialog(QWidget* parent)
    : QDialog(parent), fields(ExportService::gephi_fields()) {
    setWindowTitle(tr("Exportar Rede para Gephi - Cruzamento de Campos"));
    resize(450, 220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Selecione os dois campos que deseja cruzar no Grafo:")));
    auto* form = new QFormLayout;
    combo_a = new QComboBox;
    combo_b = new QComboBox;
    // The structured binding follows the (label, key) order of fields.
    for (const auto& [label, key] : fields) {
        combo_a->addItem(field_name(key, label), key);
        combo_b->addItem(field_name(key, label), key);
    }
    combo_a->setCurrentIndex(0);
    // The two combos start on different entries, so accepting at once gives two distinct fields.
    combo_b->setCurrentIndex(1);
    //: A node of the network: the first field crossed.
    form->addRow(tr("Nó A:"), combo_a);
    form->addRow(tr("Nó B:"), combo_b);
    layout->addLayout(form);
    layout->addSpacing(15);

    const DialogButtons buttons =
        add_dialog_buttons(this, layout, tr("Exportar Rede"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    ok_btn = buttons.main;
    // accept() ends exec() with QDialog::Accepted, which the caller checks before reading the
    // fields.
    connect(ok_btn, &QPushButton::clicked, this, &QDialog::accept);
}

QPair<QString, QString> GephiExportDialog::get_selected_fields() const {
    // Returns the item data, which holds the keys and not the shown names, so translation never
    // reaches the export's file names.
    return {combo_a->currentData().toString(), combo_b->currentData().toString()};
}
