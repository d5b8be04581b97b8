// Safety copies: taken when a project is opened or closed, and restored from the menu.
#include "ui/main_window/MainWindow.h"

#include "backup/BackupService.h"
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"
#include "ui/main_window/RestoreBackupDialog.h"

#include <QCloseEvent>

void MainWindow::take_backup() {
    DatabaseManager& manager = DatabaseManager::get_instance();
    if (!active_project || !manager.is_open())
        return;
    try {
        WaitCursor wait;
        BackupService::snapshot_if_changed(*manager.get_session());
    } catch (const AppError& error) {
        warn_backup_failed(error.message());
    }
}

void MainWindow::warn_backup_failed(const QString& reason) {
    // Once per project: a folder that cannot take copies should not nag at every close.
    if (backup_warning_shown)
        return;
    backup_warning_shown = true;
    MessageBox::warning(this, tr("Cópia de Segurança"),
                        tr("Não foi possível criar a cópia de segurança do projeto "
                           "na pasta 'backups':\n%1\n\nO projeto continua aberto "
                           "normalmente.")
                            .arg(reason));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    take_backup();
    QMainWindow::closeEvent(event);
}

void MainWindow::restore_backup() {
    if (!active_project || project_root.isEmpty())
        return;
    QList<BackupService::Snapshot> snapshots;
    {
        WaitCursor wait;
        snapshots = BackupService::list(project_root);
    }
    RestoreBackupDialog dialog(snapshots, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto chosen = dialog.selected();
    if (!chosen)
        return;
    const auto answer = MessageBox::question(
        this, tr("Restaurar Backup"),
        tr("Restaurar a cópia de segurança de %1?\n\nO estado atual do projeto será "
           "guardado antes numa nova cópia de segurança.")
            .arg(RestoreBackupDialog::shown_time(chosen->taken)));
    if (answer != QMessageBox::Yes)
        return;
    DatabaseManager& manager = DatabaseManager::get_instance();
    const QString database = manager.db_path();
    try {
        WaitCursor wait;
        BackupService::restore(chosen->path, *manager.get_session());
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro ao Restaurar Backup"),
            tr("Não foi possível restaurar a cópia de segurança:\n%1").arg(error.message()));
        return;
    }
    // The restored file takes the place of the open one: reopen it and show it afresh.
    selected_interview.reset();
    switch_to_project(project_root,
                      [&database] { DatabaseManager::get_instance().initialize_db(database); });
    if (active_project)
        MessageBox::information(this, tr("Sucesso"),
                                tr("Cópia de segurança restaurada com sucesso."));
}
