#include "ui/codebook_dialog/CodebookDialog.h"

#include "ui/codebook_dialog/CodebookPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CodebookDialog::CodebookDialog(std::function<void(StepCommand*)> record, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Livro de Códigos"));
    resize(900, 620);
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget;
    categories = new CodebookPage(CodeDomain::Categoria, record);
    spatialities = new CodebookPage(CodeDomain::Espacialidade, record);
    tabs->addTab(categories, tr("Categorias Discursivas"));
    tabs->addTab(spatialities, tr("Espacialidades Discursivas"));
    layout->addWidget(tabs);
    for (CodebookPage* page : {categories, spatialities}) {
        connect(page, &CodebookPage::codes_changed, this, &CodebookDialog::codes_changed);
        connect(page, &CodebookPage::open_evocation, this,
                [this](qint64 entrevista_id, qint64 start, qint64 end) {
                    accept();
                    emit open_evocation(entrevista_id, start, end);
                });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_btn = new QPushButton(tr("Fechar"));
    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);
}

void CodebookDialog::done(int result) {
    // What was typed is kept: closing saves it (a failure is shown and the dialog stays).
    if (!categories->save_pending() || !spatialities->save_pending())
        return;
    QDialog::done(result);
}
