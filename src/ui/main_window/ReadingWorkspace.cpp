// The reading-and-coding tab: showing an interview and listing its evocations.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "text/TextRules.h"
#include "ui/common/MessageBox.h"

#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <cstdio>

namespace {

QString evocation_label(const EvocacaoRepository::Listed& row) {
    const QString categoria =
        row.categoria_nome.isEmpty() ? QStringLiteral("Sem Categoria") : row.categoria_nome;
    const QString espacialidade = row.espacialidade_nome.isEmpty()
                                      ? QStringLiteral("Sem Espacialidade")
                                      : row.espacialidade_nome;
    return QStringLiteral("[%1 | %2]\n\"%3...\"")
        .arg(categoria, espacialidade,
             TextRules::left_code_points(row.evocacao.trecho_literal, 45));
}

} // namespace

void MainWindow::on_interview_selected(QListWidgetItem* current, QListWidgetItem* /*previous*/) {
    if (!current) {
        selected_interview.reset();
        text_reader->clear();
        interview_title_label->setText(QStringLiteral("Selecione uma entrevista"));
        evocation_list->clear();
        return;
    }
    try {
        auto session = DatabaseManager::get_instance().get_session();
        const auto entrevista =
            EntrevistaRepository::find(*session, current->data(Qt::UserRole).toLongLong());
        if (!entrevista)
            return;
        selected_interview = entrevista;
        interview_title_label->setText(entrevista->titulo);
        text_reader->setPlainText(entrevista->texto_extraido);
        text_reader->setExtraSelections({});
        refresh_evocations_list();
    } catch (const AppError& error) {
        MessageBox::critical(this, QStringLiteral("Erro"), error.message());
    }
}

void MainWindow::refresh_evocations_list() {
    evocation_list->clear();
    if (!selected_interview)
        return;
    auto session = DatabaseManager::get_instance().get_session();
    session->commit();
    const auto rows = EvocacaoRepository::of_interview(*session, selected_interview->id);
    std::printf("[DEBUG] Evocações para entrevista %lld: %lld\n",
                static_cast<long long>(selected_interview->id), static_cast<long long>(rows.size()));
    std::fflush(stdout);
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(evocation_label(row));
        item->setData(Qt::UserRole, row.evocacao.id);
        evocation_list->addItem(item);
    }
}
