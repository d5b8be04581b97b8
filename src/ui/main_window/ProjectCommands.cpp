// Opening, creating and closing projects, and the window state that follows them.
#include "ui/main_window/FindBar.h"
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/ProjetoRepository.h"
#include "importers/ImportService.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/project_dialog/NewProjectDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace {
QString database_path_in(const QString& root) {
    return root + QDir::separator() + QLatin1String(NewProjectDialog::database_file_name);
}

void warn_no_project_row(QWidget* parent) {
    MessageBox::warning(parent, MainWindow::tr("Aviso"),
                        MainWindow::tr("O arquivo do projeto parece estar vazio ou corrompido."));
}
} // namespace

void MainWindow::update_project_ui_state() {
    const bool open = active_project.has_value();
    update_recorte_label();
    close_proj_action->setEnabled(open);
    restore_backup_action->setEnabled(open);
    copy_for_coder_action->setEnabled(open);
    merge_action->setEnabled(open);
    manage_menu->setEnabled(open);
    manage_menu->menuAction()->setEnabled(open);
    analysis_menu->setEnabled(open);
    analysis_menu->menuAction()->setEnabled(open);
    find_action->setEnabled(open);
    find_next_action->setEnabled(open);
    find_previous_action->setEnabled(open);
    // Search results and comparisons belong to the project they were made in.
    close_project_search();
    close_comparison();
    import_btn->setEnabled(true);
    analyze_btn->setEnabled(true);
    if (!open && central_tab_widget->currentIndex() == 1)
        central_tab_widget->setCurrentIndex(0);
    central_tab_widget->setTabEnabled(1, open);

    update_window_title();
    if (open)
        return;
    interview_list->clear();
    text_reader->clear();
    find_bar->close_bar();
    find_bar->set_text({});
    evocation_list->clear();
    show_reader_title(QT_TR_NOOP("Abra ou crie um projeto para começar"));
}

void MainWindow::update_window_title() {
    if (active_project && !project_root.isEmpty())
        setWindowTitle(QStringLiteral("Corvelo - %1 [%2]").arg(active_project->nome, project_root));
    else
        setWindowTitle(tr("Corvelo - Sem Projeto Aberto"));
}

void MainWindow::new_project() {
    NewProjectDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    switch_to_project(dialog.project_path, [] {});
}

void MainWindow::open_project_dialog() {
    const QString file =
        FileDialog::get_open_file_name(this, tr("Abrir Projeto Corvelo"), QString(),
                                       //: A file dialog's filter: keep the file name.
                                       tr("Projeto Corvelo (projeto.tavessa)"));
    if (file.isEmpty())
        return;
    // An empty file holds no project row, and nothing is written into it to find one: the
    // warning of a file without a project, and the window stays with the project it shows.
    if (DatabaseManager::is_empty_file(file)) {
        warn_no_project_row(this);
        return;
    }
    switch_to_project(QFileInfo(file).path(),
                      [&file] { DatabaseManager::get_instance().initialize_db(file); });
}

void MainWindow::switch_to_project(const QString& root,
                                   const std::function<void()>& open_database) {
    take_backup(); // of the project being left
    const QString previous_root = project_root;
    const std::optional<Projeto> previous_project = active_project;
    project_root = root;
    try {
        open_database();
        if (take_project_row())
            return;
        // No project row: the window was not touched; only the database goes back.
        restore_database_to_shown_project(previous_root, false);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro ao abrir projeto"),
                             tr("Não foi possível abrir o projeto:\n%1").arg(error.message()));
        active_project = previous_project;
        restore_database_to_shown_project(previous_root, true);
    }
}

void MainWindow::load_project_data() {
    take_project_row();
}

bool MainWindow::take_project_row() {
    auto session = DatabaseManager::get_instance().get_session();
    const std::optional<Projeto> projeto = ProjetoRepository::first(*session);
    if (!projeto) {
        warn_no_project_row(this);
        return false;
    }
    // Figures of the previous project must not stay on show beside this one.
    reset_reports();
    active_filter = {}; // a recorte belongs to its project
    active_project = projeto;
    backup_warning_shown = false;
    clear_undo_stack(); // nothing of another project may be undone here
    update_project_ui_state();
    refresh_interview_list();
    try {
        ImportService::finish_interrupted_copies(project_root);
    } catch (const AppError&) { // the next import tries again
    }
    ProjectFolder::remove_stale_temporaries(project_root);
    take_backup();
    return true;
}

void MainWindow::restore_database_to_shown_project(const QString& shown_root, bool refresh_window) {
    project_root = shown_root;
    DatabaseManager& manager = DatabaseManager::get_instance();
    if (active_project && !project_root.isEmpty()) {
        try {
            manager.initialize_db(database_path_in(project_root));
            if (refresh_window) {
                update_project_ui_state();
                refresh_interview_list();
            }
            return;
        } catch (const AppError& error) {
            MessageBox::critical(this, tr("Erro ao abrir projeto"),
                                 tr("Não foi possível abrir o projeto:\n%1").arg(error.message()));
        }
    }
    // No project was shown, or its file could not be reopened: show no project at all.
    close_project();
}

void MainWindow::close_project() {
    take_backup();
    clear_undo_stack();
    reset_reports();
    active_filter = {};
    active_project.reset();
    project_root.clear();
    selected_interview.reset();
    DatabaseManager::get_instance().close();
    update_project_ui_state();
}

void MainWindow::refresh_interview_list() {
    interview_list->clear();
    if (!active_project)
        return;
    auto session = DatabaseManager::get_instance().get_session();
    for (const auto& entry : EntrevistaRepository::list_by_title(*session)) {
        auto* item = new QListWidgetItem(entry.titulo);
        item->setData(Qt::UserRole, entry.id);
        interview_list->addItem(item);
    }
}
