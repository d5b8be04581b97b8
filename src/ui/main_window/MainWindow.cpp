/*
 * Builds the main window: a menu bar of actions and a two-tab central widget. The first tab splits
 * the interview list, the reader with its find bar, and the evocation list; the second holds the
 * reports. The constructor calls init_menu, init_ui, retranslate_ui and update_project_ui_state in
 * that order: menus, actions and panes are created without text, and retranslate_ui fills every
 * text, once at start and again on each LanguageChange. Menu actions and list signals lead to
 * MainWindow slots. The modal dialogs opened here end by refreshing the recorte label and the
 * evocation-based views they affect.
 */
#include "ui/main_window/MainWindow.h"

#include "backup/BackupService.h"
#include "common/AppError.h"
#include "database/DatabaseManager.h"
#include "ui/codebook_dialog/CodebookDialog.h"
#include "ui/main_window/AboutDialog.h"
#include "ui/main_window/FindBar.h"
#include "ui/main_window/ReaderMarks.h"
#include "ui/styles/Styles.h"
#include "ui/subject_dialog/SubjectManagerDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QVBoxLayout>

// retranslate_ui writes to the actions and widgets that init_menu and init_ui create, so it must
// come after both.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setAcceptDrops(true); // transcripts dropped on the window are imported
    resize(1200, 750);
    // The stored theme's stylesheet is set on the window, so it also styles every child widget.
    setStyleSheet(Styles::get_theme_qss(Styles::stored_theme()));
    init_menu();
    init_ui();
    retranslate_ui();
    update_project_ui_state();
    // An older database gets a safety copy before its schema is changed.
    DatabaseManager::get_instance().set_before_upgrade([this](DbSession& session) {
        try {
            BackupService::snapshot(session);
        } catch (const AppError& error) {
            warn_backup_failed(error.message());
        }
    });
}

MainWindow::~MainWindow() {
    // The undo stack empties itself when it is deleted with the window's children, and says
    // so: by then the window's own fields are gone, so it no longer tells the window.
    undo_stack->disconnect(this);
}

void MainWindow::init_menu() {
    QMenuBar* bar = menuBar();

    // Menus and actions start with empty text. retranslate_ui names them, so a language change
    // renames them in place.
    file_menu = bar->addMenu(QString());
    new_proj_action = file_menu->addAction(QString());
    new_proj_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    connect(new_proj_action, &QAction::triggered, this, &MainWindow::new_project);
    open_proj_action = file_menu->addAction(QString());
    open_proj_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    connect(open_proj_action, &QAction::triggered, this, &MainWindow::open_project_dialog);
    close_proj_action = file_menu->addAction(QString());
    connect(close_proj_action, &QAction::triggered, this, &MainWindow::close_project);
    file_menu->addSeparator();
    restore_backup_action = file_menu->addAction(QString());
    connect(restore_backup_action, &QAction::triggered, this, &MainWindow::restore_backup);
    import_qdpx_action = file_menu->addAction(QString());
    connect(import_qdpx_action, &QAction::triggered, this, &MainWindow::import_qdpx);
    file_menu->addSeparator();
    copy_for_coder_action = file_menu->addAction(QString());
    connect(copy_for_coder_action, &QAction::triggered, this, &MainWindow::copy_for_coder);
    merge_action = file_menu->addAction(QString());
    connect(merge_action, &QAction::triggered, this, &MainWindow::merge_evocations);
    file_menu->addSeparator();
    exit_action = file_menu->addAction(QString());
    exit_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    // Exit calls close(), so it closes the window as its title-bar button does.
    connect(exit_action, &QAction::triggered, this, &QWidget::close);

    // The menu bar keeps the order in which menus are added, so Edit falls between File and
    // Manage.
    init_edit_menu();

    manage_menu = bar->addMenu(QString());
    manage_subjects_action = manage_menu->addAction(QString());
    connect(manage_subjects_action, &QAction::triggered, this, &MainWindow::manage_subjects);
    manage_codebook_action = manage_menu->addAction(QString());
    connect(manage_codebook_action, &QAction::triggered, this, &MainWindow::manage_codebook);
    manage_interviews_action = manage_menu->addAction(QString());
    // A lambda is needed because manage_interviews takes arguments; here it is called with its
    // defaults.
    connect(manage_interviews_action, &QAction::triggered, this, [this] { manage_interviews(); });

    analysis_menu = bar->addMenu(QString());
    export_csv_action = analysis_menu->addAction(QString());
    connect(export_csv_action, &QAction::triggered, this, &MainWindow::export_evocations_csv);
    export_gephi_action = analysis_menu->addAction(QString());
    connect(export_gephi_action, &QAction::triggered, this, &MainWindow::export_gephi_network);
    export_qdpx_action = analysis_menu->addAction(QString());
    connect(export_qdpx_action, &QAction::triggered, this, &MainWindow::export_qdpx);
    analysis_menu->addSeparator();
    project_search_action = analysis_menu->addAction(QString());
    project_search_action->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    connect(project_search_action, &QAction::triggered, this, &MainWindow::open_project_search);
    compare_action = analysis_menu->addAction(QString());
    connect(compare_action, &QAction::triggered, this, &MainWindow::compare_codings);
    crosstab_action = analysis_menu->addAction(QString());
    connect(crosstab_action, &QAction::triggered, this, &MainWindow::open_crosstab);
    excerpt_report_action = analysis_menu->addAction(QString());
    connect(excerpt_report_action, &QAction::triggered, this, &MainWindow::write_excerpt_report);
    analysis_menu->addSeparator();
    generate_reports_action = analysis_menu->addAction(QString());
    connect(generate_reports_action, &QAction::triggered, this,
            &MainWindow::generate_project_reports);

    appearance_menu = bar->addMenu(QString());
    init_theme_menu();
    init_language_menu();

    // An action added directly to the menu bar is a clickable entry with no menu under it.
    about_action = bar->addAction(QString());
    connect(about_action, &QAction::triggered, this, &MainWindow::show_about_dialog);
}

void MainWindow::changeEvent(QEvent* event) {
    // Qt sends LanguageChange to every widget when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate_ui();
    QMainWindow::changeEvent(event);
}

// Every text of the window's frame, set here and again whenever the language changes.
void MainWindow::retranslate_ui() {
    file_menu->setTitle(tr("Arquivo"));
    new_proj_action->setText(tr("Novo Projeto..."));
    open_proj_action->setText(tr("Abrir Projeto..."));
    close_proj_action->setText(tr("Fechar Projeto"));
    restore_backup_action->setText(tr("Restaurar Backup..."));
    import_qdpx_action->setText(tr("Importar Projeto (REFI-QDA)..."));
    copy_for_coder_action->setText(tr("Criar Cópia para Outro Codificador..."));
    merge_action->setText(tr("Mesclar Evocações de Outro Projeto..."));
    exit_action->setText(tr("Sair"));

    edit_menu->setTitle(tr("Editar"));
    // The undo texts are left to update_undo_texts.
    update_undo_texts();
    find_action->setText(tr("Localizar na Entrevista..."));
    find_next_action->setText(tr("Localizar Próxima"));
    find_previous_action->setText(tr("Localizar Anterior"));

    manage_menu->setTitle(tr("Gerenciar"));
    manage_subjects_action->setText(tr("Sujeitos Entrevistados..."));
    manage_codebook_action->setText(tr("Livro de Códigos..."));
    manage_interviews_action->setText(tr("Entrevistas..."));
    // The interview list's context actions come from init_interview_actions, which runs during
    // init_ui, so they exist before this first runs.
    rename_interview_action->setText(tr("Renomear Entrevista..."));
    link_interview_action->setText(tr("Vincular Sujeito Entrevistado..."));
    delete_interview_action->setText(tr("Excluir Entrevista..."));

    analysis_menu->setTitle(tr("Análise e Exportação"));
    export_csv_action->setText(tr("Exportar Evocações (CSV)..."));
    export_gephi_action->setText(tr("Exportar Rede para Gephi (CSV)..."));
    export_qdpx_action->setText(tr("Exportar Projeto (REFI-QDA)..."));
    project_search_action->setText(tr("Buscar em Todas as Entrevistas..."));
    compare_action->setText(tr("Comparar Codificações..."));
    crosstab_action->setText(tr("Cruzar com Atributo..."));
    excerpt_report_action->setText(tr("Relatório de Trechos..."));
    generate_reports_action->setText(tr("Gerar Gráficos e Matriz..."));

    appearance_menu->setTitle(tr("Aparência"));
    //: The submenu where the language of the program is chosen.
    language_menu->setTitle(tr("Idioma"));
    about_action->setText(tr("Sobre"));

    //: The two main tabs of the window.
    central_tab_widget->setTabText(0, tr("Leitura e Codificação"));
    central_tab_widget->setTabText(1, tr("Relatórios e Visualizações"));
    retranslate_theme_menu();
    retranslate_reading_panes();
    retranslate_reports();
    update_window_title();
}

void MainWindow::init_ui() {
    central_tab_widget = new QTabWidget(this);
    setCentralWidget(central_tab_widget);

    analysis_tab = new QWidget;
    auto* analysis_layout = new QHBoxLayout(analysis_tab);
    analysis_layout->setContentsMargins(10, 10, 10, 10);
    splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(build_interview_pane());
    splitter->addWidget(build_reader_pane());
    splitter->addWidget(build_evocation_pane());
    // Starting widths in pixels for the interview list, the reader and the evocation list. The
    // splitter shares any other width among them in proportion.
    splitter->setSizes({220, 600, 280});
    analysis_layout->addWidget(splitter);
    central_tab_widget->addTab(analysis_tab, QString());

    reports_tab = new QWidget;
    central_tab_widget->addTab(reports_tab, QString());
    // Called after reports_tab exists and is added as the second tab.
    init_reports_ui();
}

QWidget* MainWindow::build_interview_pane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* heading = interview_heading = new QLabel;
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: #89b4fa;"));
    layout->addWidget(heading);

    import_btn = new QPushButton;
    import_btn->setObjectName(QStringLiteral("primaryBtn"));
    connect(import_btn, &QPushButton::clicked, this, &MainWindow::import_interview);
    layout->addWidget(import_btn);

    interview_list = new QListWidget;
    // A buddy lets a mnemonic in the heading's text move focus to the list.
    heading->setBuddy(interview_list);
    connect(interview_list, &QListWidget::currentItemChanged, this,
            &MainWindow::on_interview_selected);
    layout->addWidget(interview_list);
    // Must follow the creation of interview_list, since the actions are attached to it.
    init_interview_actions();
    return pane;
}

QWidget* MainWindow::build_reader_pane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);

    interview_title_label = new QLabel;
    // QT_TR_NOOP marks the text for the translation tools without translating it, so the
    // untranslated source is what reader_title_source keeps.
    reader_title_source = QT_TR_NOOP("Selecione uma entrevista na lateral");
    interview_title_label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
    layout->addWidget(interview_title_label);

    text_reader = new QTextEdit;
    // Tab leaves the read-only reader instead of being typed into it.
    text_reader->setTabChangesFocus(true);
    text_reader->setReadOnly(true);
    // The reader keeps its dark page in every theme; its text colour is fixed with it, or the
    // light themes' dark text would vanish on the dark page.
    // Scoped to the text area: the scroll bars keep the theme's look and show the position.
    text_reader->setStyleSheet(
        QStringLiteral("QTextEdit { background-color: #11111b; color: #cdd6f4; padding: 15px; "
                       "font-size: 14px; line-height: 1.6; }"));
    layout->addWidget(text_reader);
    // The reader marks and the find bar share the reader; the find bar selects and highlights its
    // matches through reader_marks.
    reader_marks = new ReaderMarks(text_reader);
    // Created without a parent; addWidget below reparents it into the pane.
    find_bar = new FindBar(text_reader, reader_marks);
    layout->addWidget(find_bar);

    analyze_btn = new QPushButton;
    analyze_btn->setObjectName(QStringLiteral("secondaryBtn"));
    analyze_btn->setMinimumHeight(40);
    analyze_btn->setStyleSheet(QStringLiteral("font-size: 14px;"));
    // analyze_selected_text works on the reader's selection, which the find bar sets to the
    // current match.
    connect(analyze_btn, &QPushButton::clicked, this, &MainWindow::analyze_selected_text);
    layout->addWidget(analyze_btn);
    return pane;
}

QWidget* MainWindow::build_evocation_pane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* heading = evocation_heading = new QLabel;
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px; color: #cba6f7;"));
    layout->addWidget(heading);

    evocation_list = new QListWidget;
    // Every item is a "[category | spatiality]" line over an excerpt line: measuring one
    // serves them all, where measuring each would stall on thousands.
    evocation_list->setUniformItemSizes(true);
    heading->setBuddy(evocation_list);
    // With CustomContextMenu, Qt emits customContextMenuRequested with the click position instead
    // of showing a menu itself.
    evocation_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(evocation_list, &QListWidget::itemClicked, this, &MainWindow::on_evocation_clicked);
    connect(evocation_list, &QListWidget::customContextMenuRequested, this,
            &MainWindow::show_evocation_context_menu);
    layout->addWidget(evocation_list);
    return pane;
}

void MainWindow::show_about_dialog() {
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::manage_codebook() {
    // Codebook edits come back as undo steps through record_step. With no project open, the
    // project name passed is a null QString.
    CodebookDialog dialog([this](StepCommand* step) { record_step(step); }, project_root,
                          active_project ? active_project->nome : QString(), this);
    connect(&dialog, &CodebookDialog::codes_changed, this, [this] {
        // The evocation list names each evocation's codes; recortes count by them.
        if (selected_interview)
            refresh_evocations_list();
        update_recorte_label();
    });
    // An evocation chosen in the codebook is opened through open_hit.
    connect(&dialog, &CodebookDialog::open_evocation, this, &MainWindow::open_hit);
    dialog.exec();
}

void MainWindow::manage_subjects() {
    // No change signal is connected, so once the dialog closes, the window refreshes the recorte
    // label and the evocation-based views every time.
    SubjectManagerDialog dialog(this);
    dialog.exec();
    // A recorte on a subject's attribute counts other evocations once a subject changed, and
    // deleting a subject deletes its evocations.
    update_recorte_label();
    follow_evocation_changes();
}
