// A project brought in from the exchange format of qualitative analysis programs.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "exchange/QdpxImport.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/exchange/QdpxImportDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

void MainWindow::import_qdpx() {
    const QString file =
        FileDialog::get_open_file_name(this, tr("Importar Projeto (REFI-QDA)"), QString(),
                                       //: A file dialog's filter: keep the pattern.
                                       tr("Projeto REFI-QDA (*.qdpx)"));
    if (file.isEmpty())
        return;
    // Read on a thread of the pool (a large file takes seconds), the window painted meanwhile
    // under a busy progress dialog.
    struct Read {
        QdpxImport::Opened opened;
        QString error;
    };
    QFutureWatcher<Read> reading;
    QProgressDialog busy(tr("Lendo %1...").arg(QFileInfo(file).fileName()), QString(), 0, 0, this);
    busy.setWindowModality(Qt::WindowModal);
    busy.setMinimumDuration(500);
    QEventLoop wait;
    connect(&reading, &QFutureWatcherBase::finished, &wait, &QEventLoop::quit);
    reading.setFuture(QtConcurrent::run([file] {
        Read read;
        try {
            read.opened = QdpxImport::open(file);
        } catch (const AppError& error) {
            read.error = error.message();
        }
        return read;
    }));
    if (!reading.isFinished())
        wait.exec();
    busy.close();
    const Read read = reading.result();
    if (!read.error.isEmpty()) {
        MessageBox::critical(
            this, tr("Erro ao Importar"),
            tr("Não foi possível ler %1:\n%2").arg(QFileInfo(file).fileName(), read.error));
        return;
    }
    const QdpxImport::Opened& opened = read.opened;
    // The new project goes beside the open one, never inside it (where its exported files
    // are), or among the user's documents when none is open.
    QString parent_folder =
        project_root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(QDir::cleanPath(project_root)).absolutePath();
    if (parent_folder.isEmpty())
        parent_folder = QDir::homePath();
    const QString suggested = ProjectFolder::free_path(
        parent_folder,
        ProjectFolder::offered_name(opened.project.name, QFileInfo(file).completeBaseName()));
    QdpxImportDialog dialog(opened.project, opened.mapping_without_asking(), suggested, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = QFileInfo(dialog.folder_input->text().trimmed()).absoluteFilePath();

    QProgressDialog progress(tr("Criando o projeto..."), tr("Cancelar"), 0, 100, this);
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
        MessageBox::critical(this, tr("Erro ao Importar"),
                             tr("O projeto não foi criado:\n%1").arg(error.message()));
        return;
    }
    progress.close();
    const auto answer = MessageBox::question(
        this, tr("Projeto Importado"),
        //: %1 is the summary of what was imported, %2 the new project's folder.
        tr("%1\n\nProjeto criado em:\n%2\n\nAbrir o projeto agora?")
            .arg(QdpxImport::summary_text(summary), folder));
    if (answer != QMessageBox::Yes)
        return;
    const QString database = summary.database_path;
    switch_to_project(folder,
                      [&database] { DatabaseManager::get_instance().initialize_db(database); });
}
