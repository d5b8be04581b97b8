/*
 * Builds the closing row of a form, appends it to the given layout and returns both buttons, so
 * the caller can connect the main one or change either.
 */
#include "ui/common/DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

DialogButtons add_dialog_buttons(QDialog* dialog, QBoxLayout* layout, const QString& main_text,
                                 const QString& main_object_name) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    DialogButtons buttons;
    buttons.cancel = new QPushButton(QCoreApplication::translate("DialogButtons", "Cancelar"));
    // Cancelar never becomes the default button when it has the focus, so Enter keeps acting on
    // the main button.
    buttons.cancel->setAutoDefault(false);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(buttons.cancel);
    buttons.main = new QPushButton(main_text);
    buttons.main->setObjectName(main_object_name);
    buttons.main->setDefault(true);
    row->addWidget(buttons.main);
    layout->addLayout(row);
    return buttons;
}
