/*
 * A path field with a browse button beside it. browse keeps the last component of the typed path
 * and replaces only the folder above it with the one chosen.
 */
#include "ui/common/NewFolderField.h"

#include "ui/common/FileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

NewFolderField::NewFolderField(const QString& suggested_folder, const QString& caption,
                               QWidget* parent)
    : QWidget(parent), caption_(caption) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    input = new QLineEdit(suggested_folder);
    browse_btn = new QPushButton(tr("Procurar..."));
    row->addWidget(input);
    row->addWidget(browse_btn);
    connect(browse_btn, &QPushButton::clicked, this, &NewFolderField::browse);
}

void NewFolderField::browse() {
    const QString parent_folder =
        FileDialog::get_existing_directory(this, caption_, QFileInfo(input->text()).absolutePath());
    // An empty answer means the chooser was cancelled, and the text stays as typed.
    if (parent_folder.isEmpty())
        return;
    // Example: with "/x/Projeto" typed and "/y" chosen, the field becomes "/y/Projeto".
    input->setText(QDir(parent_folder).filePath(QFileInfo(input->text()).fileName()));
}
