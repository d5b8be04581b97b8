#include "ui/main_window/GephiExportDialog.h"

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
    layout->addWidget(new QLabel(QStringLiteral("Selecione os dois campos que deseja cruzar no Grafo:")));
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

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(QStringLiteral("Cancelar"));
    cancel_btn->setAutoDefault(false);
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel_btn);
    ok_btn = new QPushButton(QStringLiteral("Exportar Rede"));
    ok_btn->setObjectName(QStringLiteral("primaryBtn"));
    ok_btn->setDefault(true);
    connect(ok_btn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok_btn);
    layout->addLayout(buttons);
}

QPair<QString, QString> GephiExportDialog::get_selected_fields() const {
    return {combo_a->currentData().toString(), combo_b->currentData().toString()};
}
