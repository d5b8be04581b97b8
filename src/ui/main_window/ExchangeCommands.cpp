// A project brought in from the exchange format of qualitative analysis programs.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "exchange/QdpxImport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"
#include "ui/exchange/QdpxImportDialog.h"
#include "ui/project_dialog/NewProjectDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>

void MainWindow::import_qdpx() {
    const QString file = FileDialog::get_open_file_name(
        this, QStringLiteral("Importar Projeto (REFI-QDA)"), QString(),
        QStringLiteral("Projeto REFI-QDA (*.qdpx)"));
    if (file.isEmpty())
        return;
    QdpxImport::Opened opened;
    try {
        WaitCursor wait;
        opened = QdpxImport::open(file);
    } catch (const AppError& error) {
        MessageBox::critical(this, QStringLiteral("Erro ao Importar"),
                             QStringLiteral("Não foi possível ler %1:\n%2")
                                 .arg(QFileInfo(file).fileName(), error.message()));
        return;
    }
    const QString name = opened.project.name.trimmed().isEmpty()
                             ? QFileInfo(file).completeBaseName()
                             : opened.project.name.trimmed();
    const QString suggested =
        QDir(QFileInfo(file).absolutePath()).filePath(NewProjectDialog::folder_name_for(name));
    QdpxImportDialog dialog(opened.project, opened.corvelo_mapping, suggested, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = QFileInfo(dialog.folder_input->text().trimmed()).absoluteFilePath();

    QProgressDialog progress(QStringLiteral("Criando o projeto..."), QStringLiteral("Cancelar"), 0,
                             100, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QdpxImport::Summary summary;
    try {
        summary = QdpxImport::create_project(
            opened, dialog.mapping(), folder, [&progress](qint64 done, qint64 total) {
                progress.setValue(total > 0 ? int(done * 100 / total) : 0);
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
    } catch (const AppError& error) {
        progress.close();
        MessageBox::critical(this, QStringLiteral("Erro ao Importar"),
                             QStringLiteral("O projeto não foi criado:\n%1").arg(error.message()));
        return;
    }
    progress.close();
    const auto answer = MessageBox::question(
        this, QStringLiteral("Projeto Importado"),
        QdpxImport::summary_text(summary) +
            QStringLiteral("\n\nProjeto criado em:\n%1\n\nAbrir o projeto agora?").arg(folder));
    if (answer != QMessageBox::Yes)
        return;
    const QString database = summary.database_path;
    switch_to_project(folder, [&database] { DatabaseManager::get_instance().initialize_db(database); });
}
