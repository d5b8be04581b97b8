/*
 * Shows the project's interviewed subjects in a read-only six-column table and lets the user add,
 * edit or delete one. Each action takes the selected row's id from the UserRole data of column 0
 * and works through a database session. After a change it rebuilds the whole table with
 * load_subjects, so the grid always shows what is stored. Editing and creating go through
 * SubjectEditDialog, and deleting goes through SubjectService::remove after a confirmation.
 * AppError from any step is caught and shown as a critical message, and the dialog stays open.
 */
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/SujeitoRepository.h"
#include "subjects/SubjectService.h"
#include "ui/common/MessageBox.h"
#include "ui/subject_dialog/SubjectEditDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

SubjectManagerDialog::SubjectManagerDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Gerenciar Sujeitos Entrevistados"));
    resize(800, 500);
    // init_ui must run before load_subjects, because loading fills the table that init_ui creates;
    // if loading throws, the dialog still opens with an empty table.
    init_ui();
    try {
        load_subjects();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void SubjectManagerDialog::init_ui() {
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Sujeitos de Pesquisa Cadastrados"));
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);

    table = new QTableWidget(0, 6);
    table->setAccessibleName(tr("Sujeitos de Pesquisa Cadastrados"));
    table->setHorizontalHeaderLabels({tr("ID"), tr("Código/Pseudônimo"), tr("Gênero"), tr("Idade"),
                                      tr("Município"), tr("Bairro")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are a view of the register: editing happens in the record dialog.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    // Every column is sized to its contents, and the last one still stretches to fill the
    // remaining width.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setVisible(false); // the ID column already numbers the rows
    layout->addWidget(table);

    auto* buttons = new QHBoxLayout;
    add_btn = new QPushButton(tr("Adicionar..."));
    add_btn->setObjectName(QStringLiteral("primaryBtn"));
    connect(add_btn, &QPushButton::clicked, this, &SubjectManagerDialog::add_subject);
    edit_btn = new QPushButton(tr("Editar Selecionado..."));
    edit_btn->setObjectName(QStringLiteral("secondaryBtn"));
    connect(edit_btn, &QPushButton::clicked, this, &SubjectManagerDialog::edit_subject);
    del_btn = new QPushButton(tr("Excluir..."));
    del_btn->setObjectName(QStringLiteral("dangerBtn"));
    connect(del_btn, &QPushButton::clicked, this, &SubjectManagerDialog::delete_subject);
    close_btn = new QPushButton(tr("Fechar"));
    // Close is the only default button and the other three have auto-default turned off, so
    // pressing Enter closes the dialog and never adds, edits or deletes by accident.
    close_btn->setDefault(true);
    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* button : {add_btn, edit_btn, del_btn})
        button->setAutoDefault(false);
    buttons->addWidget(add_btn);
    buttons->addWidget(edit_btn);
    buttons->addWidget(del_btn);
    buttons->addStretch();
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);
}

void SubjectManagerDialog::load_subjects() {
    // The old rows are dropped first, so if the session or the query throws, the table is left
    // empty rather than showing stale rows.
    table->setRowCount(0);
    auto session = DatabaseManager::get_instance().get_session();
    // Rows appear in the order the repository returns them, and row i of the table is subjects[i].
    const QList<Sujeito> subjects = SujeitoRepository::all_by_code(*session);
    table->setRowCount(static_cast<int>(subjects.size()));
    for (int row = 0; row < subjects.size(); ++row) {
        const Sujeito& s = subjects.at(row);
        auto* id_item = new QTableWidgetItem(QString::number(s.id));
        // The id is kept as data as well as text, so edit and delete read it without parsing the
        // shown text.
        id_item->setData(Qt::UserRole, s.id);
        table->setItem(row, 0, id_item);
        table->setItem(row, 1, new QTableWidgetItem(s.codigo_pseudonimo));
        table->setItem(row, 2, new QTableWidgetItem(s.genero.value_or(QString())));
        // A missing age and an age of 0 both give an empty cell: nullopt becomes 0, and 0 becomes
        // "".
        const qint64 idade = s.idade.value_or(0);
        table->setItem(row, 3, new QTableWidgetItem(idade ? QString::number(idade) : QString()));
        table->setItem(row, 4, new QTableWidgetItem(s.municipio.value_or(QString())));
        table->setItem(row, 5, new QTableWidgetItem(s.bairro.value_or(QString())));
    }
}

void SubjectManagerDialog::add_subject() {
    // No subject is passed, so the dialog creates a new record.
    SubjectEditDialog dialog(std::nullopt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        load_subjects();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void SubjectManagerDialog::edit_subject() {
    const int row = table->currentRow();
    if (row < 0) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, selecione um sujeito na tabela para editar."));
        return;
    }
    try {
        // Column 0 always holds the id item set by load_subjects.
        const qint64 id = table->item(row, 0)->data(Qt::UserRole).toLongLong();
        auto session = DatabaseManager::get_instance().get_session();
        const std::optional<Sujeito> sujeito = SujeitoRepository::find(*session, id);
        // If the row is gone from the database, the method returns without a message and without
        // reloading.
        if (!sujeito)
            return;
        SubjectEditDialog dialog(sujeito, this);
        if (dialog.exec() == QDialog::Accepted)
            load_subjects();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
    }
}

void SubjectManagerDialog::delete_subject() {
    const int row = table->currentRow();
    if (row < 0) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, selecione um sujeito na tabela para excluir."));
        return;
    }
    // The id and code are read before the question, so the message names the subject the user
    // selected.
    const qint64 id = table->item(row, 0)->data(Qt::UserRole).toLongLong();
    const QString codigo = table->item(row, 1)->text();
    const auto answer = MessageBox::question(
        this, tr("Confirmar Exclusão"),
        tr("Tem certeza que deseja excluir o sujeito '%1'?\nIsso removerá ou desvinculará suas "
           "entrevistas e evocações associadas.")
            .arg(codigo));
    // Any answer other than Yes, including closing the box, leaves the subject in place.
    if (answer != QMessageBox::Yes)
        return;

    bool removed = false;
    try {
        removed = SubjectService::remove(*DatabaseManager::get_instance().get_session(), id);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível excluir o sujeito: %1").arg(error.message()));
        return;
    }
    // When remove reports false, nothing is shown and the table keeps its rows.
    if (!removed)
        return;
    try {
        // A reload error is reported on its own, so the success message appears only after the
        // table was rebuilt without the deleted row.
        load_subjects();
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        return;
    }
    MessageBox::information(this, tr("Sucesso"), tr("Sujeito excluído com sucesso."));
}
