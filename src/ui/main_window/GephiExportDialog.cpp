#include "ui/main_window/GephiExportDialog.h"
#include "ui/common/DialogButtons.h"

#include "exporters/ExportService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GephiExportDialog::GephiExportDialog(QWidget* parent)
    : QDialog(parent), fields(ExportService::gephi_fields()) {
    setWindowTitle(QStringLiteral("Exportar Rede para Gephi - Cruzamento de Campos"));
    resize(450, 220);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Selecione os dois campos que deseja cruzar no Grafo:")));
    auto* form = new QFormLayout;
    combo_a = new QComboBox;
    combo_b = new QComboBox;
    for (const auto& [label, key] : fields) {
        combo_a->addItem(label, key);
        combo_b->addItem(label, key);
    }
    combo_a->setCurrentIndex(0);
    combo_b->setCurrentIndex(1);
    form->addRow(QStringLiteral("Nó A:"), combo_a);
    form->addRow(QStringLiteral("Nó B:"), combo_b);
    layout->addLayout(form);
    layout->addSpacing(15);

    const DialogButtons buttons = add_dialog_buttons(this, layout, QStringLiteral("Exportar Rede"),
                                                     QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    ok_btn = buttons.main;
    connect(ok_btn, &QPushButton::clicked, this, &QDialog::accept);
}

QPair<QString, QString> GephiExportDialog::get_selected_fields() const {
    return {combo_a->currentData().toString(), combo_b->currentData().toString()};
}
