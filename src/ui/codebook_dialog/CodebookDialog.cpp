#include "ui/codebook_dialog/CodebookDialog.h"

#include "codebook/CodebookDocument.h"
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "exchange/QdcCodebook.h"
#include "ui/codebook_dialog/CodebookPage.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"

#include <QDir>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CodebookDialog::CodebookDialog(std::function<void(StepCommand*)> record, QString project_root,
                               QString project_name, QWidget* parent)
    : QDialog(parent), project_root_(std::move(project_root)),
      project_name_(std::move(project_name)) {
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
    export_btn = new QPushButton(tr("Exportar Documento..."));
    export_btn->setToolTip(
        tr("O livro de códigos em ODT, HTML ou PDF, para o apêndice metodológico"));
    connect(export_btn, &QPushButton::clicked, this, &CodebookDialog::export_document);
    buttons->addWidget(export_btn);
    import_btn = new QPushButton(tr("Importar Livro (.qdc)..."));
    import_btn->setToolTip(tr("Códigos e definições de um livro de códigos REFI-QDA; os "
                              "códigos de outro programa entram como categorias"));
    connect(import_btn, &QPushButton::clicked, this, &CodebookDialog::import_codebook);
    buttons->addWidget(import_btn);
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

void CodebookDialog::export_document() {
    if (!categories->save_pending() || !spatialities->save_pending())
        return;
    const QString offered =
        QDir(project_root_).filePath(QStringLiteral("exportacoes/livro_de_codigos.odt"));
    const QString path = FileDialog::get_save_file_name(
        this, tr("Exportar Livro de Códigos"), offered,
        tr("Documento ODT (*.odt);;Página HTML (*.html);;Documento PDF (*.pdf);;"
           "Livro de códigos REFI-QDA (*.qdc)"));
    if (path.isEmpty())
        return;
    try {
        const WaitCursor wait;
        DbSession& session = *DatabaseManager::get_instance().get_session();
        if (path.endsWith(QLatin1String(".qdc"), Qt::CaseInsensitive))
            QdcCodebook::write(session, path);
        else
            CodebookDocument::write(session, project_name_, path);
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro"),
            tr("Não foi possível exportar o livro de códigos: %1").arg(error.message()));
        return;
    }
    MessageBox::information(this, tr("Sucesso"),
                            tr("Livro de códigos exportado para:\n%1").arg(path));
}

void CodebookDialog::import_codebook() {
    if (!categories->save_pending() || !spatialities->save_pending())
        return;
    const QString path = FileDialog::get_open_file_name(
        this, tr("Importar Livro de Códigos"), project_root_,
        tr("Livro de códigos REFI-QDA (*.qdc);;Projeto REFI-QDA descompactado (*.qde)"));
    if (path.isEmpty())
        return;
    QdcCodebook::Imported imported;
    try {
        const WaitCursor wait;
        // Codes outside Corvelo's two groups (another program's tree) become categories.
        imported = QdcCodebook::import(*DatabaseManager::get_instance().get_session(), path,
                                       CodeDomain::Categoria);
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro"),
            tr("Não foi possível importar o livro de códigos: %1").arg(error.message()));
        return;
    }
    categories->load();
    spatialities->load();
    emit codes_changed();
    MessageBox::information(this, tr("Importar Livro de Códigos"), QdcCodebook::summary(imported));
}
