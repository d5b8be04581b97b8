// Two coders on one study: a copy for the second coder, the comparison of both codings, and the
// merge of the other coder's evocations.
#include "ui/main_window/MainWindow.h"

#include "coding/CodingChange.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/DatabaseManager.h"
#include "team/CoderCopy.h"
#include "team/CodingComparison.h"
#include "team/EvocationMerge.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"
#include "ui/team/CoderCopyDialog.h"
#include "ui/team/ComparisonDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QString project_file_filter() {
    //: A file dialog's filter: keep the file name.
    return MainWindow::tr("Projeto Corvelo (projeto.tavessa)");
}

} // namespace

void MainWindow::copy_for_coder() {
    if (!active_project || project_root.isEmpty())
        return;
    std::optional<QString> own;
    try {
        own = CoderRepository::project_coder(*DatabaseManager::get_instance().get_session());
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        return;
    }
    const QString suggested = QDir(QFileInfo(project_root).absolutePath())
                                  .filePath(QFileInfo(project_root).fileName() +
                                            //: Ends the suggested folder name of the copy.
                                            tr(" - segundo codificador"));
    CoderCopyDialog dialog(own.value_or(QString()), suggested, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CoderCopy::Options options;
    options.coder = dialog.coder_input->text();
    options.own_coder = dialog.own_coder_input->text();
    options.with_evocations = dialog.with_evocations_check->isChecked();
    const QString folder = dialog.folder_input->text().trimmed();
    try {
        WaitCursor wait;
        CoderCopy::create(*DatabaseManager::get_instance().get_session(), folder, options);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro ao Criar Cópia"),
                             tr("Não foi possível criar a cópia:\n%1").arg(error.message()));
        return;
    }
    MessageBox::information(
        this, tr("Sucesso"),
        tr("Cópia para %1 criada em:\n%2\n\nEntregue essa pasta ao outro codificador; "
           "ele a abre em Arquivo → Abrir Projeto.")
            .arg(options.coder.trimmed(), folder));
}

void MainWindow::compare_codings() {
    if (!active_project)
        return;
    const QString file = FileDialog::get_open_file_name(
        this, tr("Comparar com o Projeto de Outro Codificador"), QString(), project_file_filter());
    if (file.isEmpty())
        return;
    std::shared_ptr<DbSession> other;
    CodingComparison::Result result;
    try {
        WaitCursor wait;
        other = DatabaseManager::open_for_reading(file);
        result = CodingComparison::compare(*DatabaseManager::get_instance().get_session(), *other);
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro ao Comparar"),
            tr("Não foi possível comparar as codificações:\n%1").arg(error.message()));
        return;
    }
    close_comparison();
    comparison_dialog =
        new ComparisonDialog(QDir(project_root).filePath(QStringLiteral("exportacoes")), this);
    comparison_dialog->set_result(result);
    connect(comparison_dialog, &ComparisonDialog::open_span, this, &MainWindow::open_hit);
    connect(comparison_dialog, &ComparisonDialog::recompute_requested, this,
            [this, other](double threshold) {
                try {
                    WaitCursor wait;
                    comparison_dialog->set_result(CodingComparison::compare(
                        *DatabaseManager::get_instance().get_session(), *other, threshold));
                } catch (const AppError& error) {
                    MessageBox::critical(comparison_dialog, tr("Erro ao Comparar"),
                                         error.message());
                }
            });
    comparison_dialog->show();
    comparison_dialog->raise();
}

void MainWindow::close_comparison() {
    if (!comparison_dialog)
        return;
    comparison_dialog->close();
    comparison_dialog->deleteLater();
    comparison_dialog = nullptr;
}

void MainWindow::merge_evocations() {
    if (!active_project)
        return;
    const QString file = FileDialog::get_open_file_name(
        this, tr("Mesclar Evocações de Outro Projeto"), QString(), project_file_filter());
    if (file.isEmpty())
        return;
    const auto answer = MessageBox::question(
        this, tr("Mesclar Evocações"),
        tr("Trazer para este projeto as evocações de:\n%1\n\nUma cópia de segurança "
           "deste projeto é feita antes; Editar → Desfazer desfaz a mesclagem.")
            .arg(QFileInfo(file).absolutePath()));
    if (answer != QMessageBox::Yes)
        return;
    EvocationMerge::Summary summary;
    try {
        WaitCursor wait;
        auto other = DatabaseManager::open_for_reading(file);
        summary = EvocationMerge::merge(*DatabaseManager::get_instance().get_session(), *other);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro ao Mesclar"),
                             tr("Nada foi alterado neste projeto:\n%1").arg(error.message()));
        return;
    }
    record_change(summary.change);
    refresh_evocations_list();
    MessageBox::information(this, tr("Mesclagem Concluída"), summary.text());
}
