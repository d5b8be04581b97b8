#include "ui/main_window/AboutDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Sobre o Corvelo"));
    resize(550, 480);

    auto* layout = new QVBoxLayout(this);
    text_area = new QTextEdit;
    text_area->setAccessibleName(tr("Sobre o Corvelo"));
    text_area->setTabChangesFocus(true);
    text_area->setReadOnly(true);
    text_area->setPlainText(about_text());
    text_area->setStyleSheet(QStringLiteral("font-size: 13px; line-height: 1.4;"));
    layout->addWidget(text_area);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_btn = new QPushButton(tr("Fechar"));
    close_btn->setDefault(true);
    connect(close_btn, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_btn);
    layout->addLayout(buttons);
}

// Paragraph by paragraph, so that a translator sees one idea at a time; the names, the version
// and the year stay as they are.
QString AboutDialog::about_text() {
    const QStringList paragraphs = {
        QStringLiteral("Corvelo\n") +
            //: The program's subtitle, under its name.
            tr("Sistema de Análise de Conteúdo Geográfica"),
        tr("O Corvelo é uma aplicação desktop de apoio à pesquisa geográfica qualitativa baseada "
           "em análise de conteúdo. Com ele, o pesquisador cria projetos, importa entrevistas, lê "
           "o texto integral de cada uma, seleciona trechos e registra evocações, relacionando-as "
           "a categorias discursivas, elementos, sujeitos da relação e espacialidades "
           "discursivas."),
        tr("Seu objetivo é organizar o processo de codificação, manter cada interpretação "
           "rastreável até o trecho da entrevista que a originou, produzir tabelas de apoio e "
           "gráficos de frequência e exportar dados relacionais para ferramentas de análise de "
           "grafos, como o Gephi."),
        tr("O método é a análise de conteúdo adaptada à pesquisa geográfica por meio da dupla "
           "codificação entre categoria discursiva e espacialidade discursiva, relacionando o que "
           "é dito, por quem, sobre quem e em qual espacialidade discursiva."),
        tr("Concepção metodológica:\n"
           "Pesquisador(a) responsável pelo método de análise\n"
           "Programa de Pós-Graduação em Geografia\n"
           "Universidade à qual o programa está vinculado"),
        tr("Desenvolvimento:\n"
           "Software desenvolvido como ferramenta de pesquisa, sob a coordenação metodológica "
           "do(a) responsável pelo método."),
        tr("Versão:") + QStringLiteral("\n0.1.0"),
        tr("Licença:\n"
           "Software livre distribuído sob a GNU General Public License, versão 3 ou posterior "
           "(GPL-3.0-or-later)."),
        tr("Ano:") + QStringLiteral("\n2026")};
    return paragraphs.join(QStringLiteral("\n\n"));
}
