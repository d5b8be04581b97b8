#include "ui/project_dialog/NewProjectDialog.h"
#include "ui/common/DialogButtons.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/ProjectFolder.h"
#include "models/Projeto.h"
#include "project/ProjectService.h"
#include "text/TextRules.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

NewProjectDialog::NewProjectDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Novo Projeto Corvelo"));
    resize(500, 450);
    init_ui();
}

const QStringList& NewProjectDialog::sub_folders() {
    return ProjectFolder::sub_folders();
}

QString NewProjectDialog::folder_name_for(const QString& nome) {
    QString folder = QStringLiteral("Corvelo ") + nome;
    for (const QChar c : QStringLiteral("/\\?%*:|\"<>"))
        folder.remove(c);
    return folder;
}

void NewProjectDialog::init_ui() {
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel(tr("Criar Novo Projeto de Pesquisa"));
    title->setObjectName(QStringLiteral("titleLabel"));
    layout->addWidget(title);
    auto* subtitle = new QLabel(
        tr("Os dados do projeto serão guardados em um banco de dados local na pasta selecionada."));
    subtitle->setObjectName(QStringLiteral("subtitleLabel"));
    subtitle->setWordWrap(true);
    layout->addWidget(subtitle);
    layout->addSpacing(10);

    auto* name_label = new QLabel(tr("Nome do Projeto *"));
    layout->addWidget(name_label);
    name_input = new QLineEdit;
    name_label->setBuddy(name_input);
    name_input->setPlaceholderText(tr("Ex: Análise das Espacialidades Urbanas em Guarapuava"));
    layout->addWidget(name_input);

    auto* desc_label = new QLabel(tr("Descrição"));
    layout->addWidget(desc_label);
    desc_input = new QTextEdit;
    desc_label->setBuddy(desc_input);
    desc_input->setTabChangesFocus(true);
    desc_input->setPlaceholderText(tr("Uma descrição geral dos objetivos da pesquisa..."));
    desc_input->setMaximumHeight(80);
    desc_input->setAcceptRichText(false);
    layout->addWidget(desc_input);

    auto* method_label = new QLabel(tr("Observações Metodológicas"));
    layout->addWidget(method_label);
    method_input = new QTextEdit;
    method_label->setBuddy(method_input);
    method_input->setTabChangesFocus(true);
    method_input->setPlaceholderText(
        tr("Notas sobre a abordagem de análise de conteúdo, corpus de análise, etc..."));
    method_input->setMaximumHeight(80);
    method_input->setAcceptRichText(false);
    layout->addWidget(method_input);

    auto* path_label = new QLabel(tr("Pasta de Destino do Projeto *"));
    layout->addWidget(path_label);
    auto* path_row = new QHBoxLayout;
    path_input = new QLineEdit;
    path_label->setBuddy(path_input);
    path_input->setPlaceholderText(tr("Selecione onde a pasta do projeto será criada..."));
    path_input->setReadOnly(true);
    path_row->addWidget(path_input);
    browse_btn = new QPushButton(tr("Procurar..."));
    browse_btn->setAutoDefault(false);
    connect(browse_btn, &QPushButton::clicked, this, &NewProjectDialog::browse_folder);
    path_row->addWidget(browse_btn);
    layout->addLayout(path_row);

    layout->addSpacing(15);
    const DialogButtons buttons =
        add_dialog_buttons(this, layout, tr("Criar Projeto"), QStringLiteral("primaryBtn"));
    cancel_btn = buttons.cancel;
    create_btn = buttons.main;
    connect(create_btn, &QPushButton::clicked, this, &NewProjectDialog::create_project);
}

void NewProjectDialog::browse_folder() {
    const QString folder =
        FileDialog::get_existing_directory(this, tr("Selecionar Diretório para o Projeto"));
    if (!folder.isEmpty())
        path_input->setText(folder);
}

void NewProjectDialog::create_project() {
    const QString nome = TextRules::trimmed(name_input->text());
    const QString base = TextRules::trimmed(path_input->text());
    if (nome.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"), tr("O nome do projeto é obrigatório."));
        return;
    }
    if (base.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"), tr("A pasta de destino do projeto é obrigatória."));
        return;
    }
    const QString folder_name = folder_name_for(nome);
    const QString folder = base + QDir::separator() + folder_name;
    if (FileOps::exists(folder)) {
        const auto answer = MessageBox::question(
            this, tr("Diretório Existente"),
            tr("O diretório '%1' já existe. Deseja utilizar este diretório mesmo assim?")
                .arg(folder_name));
        if (answer != QMessageBox::Yes)
            return;
    }
    try {
        create_on_disk(folder, nome);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"),
                             tr("Não foi possível criar o projeto: %1").arg(error.message()));
        return;
    }
    project_path = folder;
    MessageBox::information(this, tr("Sucesso"), tr("Projeto criado com sucesso!"));
    accept();
}

void NewProjectDialog::create_on_disk(const QString& folder, const QString& nome) {
    Projeto projeto;
    projeto.nome = nome;
    projeto.descricao = TextRules::trimmed(desc_input->toPlainText());
    projeto.observacoes_metodologicas = TextRules::trimmed(method_input->toPlainText());
    db_filepath = ProjectService::create(folder, projeto);
}
