#pragma once

#include "common/Language.h"
#include "models/Entrevista.h"
#include "models/EvocationFilter.h"
#include "models/Projeto.h"

#include <QMainWindow>
#include <QMap>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QUndoStack;
class FindBar;
class ProjectSearchDialog;
class ComparisonDialog;
class ReaderMarks;
struct CodingChange;
class StepCommand;
class QTextEdit;
class QWidget;
struct CrossoverMatrix;
struct NetworkMetrics;

// The program's only top-level window. Its implementation is split by area: MainWindow.cpp
// (frame and menus), ProjectCommands.cpp (new, open, close), ImportCommands.cpp (transcripts),
// ReadingWorkspace.cpp (reading and coding), UndoCommands.cpp, SearchCommands.cpp,
// ReportsTab.cpp, RecorteCommands.cpp (recortes, crosstab, excerpt report), ExportCommands.cpp
// (CSV, Gephi), ExchangeCommands.cpp (REFI-QDA), TeamCommands.cpp (coders), BackupCommands.cpp
// and ThemeCommands.cpp. Its helpers (FindBar, ReaderMarks) and small dialogs (about, Gephi
// export, restore) sit beside them.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Window state.
    QString project_root;
    std::optional<Projeto> active_project;
    std::optional<Entrevista> selected_interview;
    // The recorte the reports, the exports and the excerpt report cover (empty: everything).
    EvocationFilter active_filter;

    // Widgets other parts of the program address by name.
    QTabWidget* central_tab_widget = nullptr;
    QWidget* analysis_tab = nullptr;
    QWidget* reports_tab = nullptr;
    QSplitter* splitter = nullptr;
    QPushButton* import_btn = nullptr;
    QListWidget* interview_list = nullptr;
    QLabel* interview_title_label = nullptr;
    QTextEdit* text_reader = nullptr;
    ReaderMarks* reader_marks = nullptr;
    FindBar* find_bar = nullptr;
    QPushButton* analyze_btn = nullptr;
    QListWidget* evocation_list = nullptr;

    QAction* new_proj_action = nullptr;
    QAction* open_proj_action = nullptr;
    QAction* close_proj_action = nullptr;
    QAction* restore_backup_action = nullptr;
    QMenu* edit_menu = nullptr;
    QAction* undo_action = nullptr;
    QAction* redo_action = nullptr;
    QUndoStack* undo_stack = nullptr;
    QAction* find_action = nullptr;
    QAction* find_next_action = nullptr;
    QAction* find_previous_action = nullptr;
    QAction* project_search_action = nullptr;
    // Open while the researcher works with its results; gone with the project.
    ProjectSearchDialog* project_search_dialog = nullptr;
    QAction* import_qdpx_action = nullptr;
    QAction* copy_for_coder_action = nullptr;
    QAction* merge_action = nullptr;
    QAction* compare_action = nullptr;
    // Open while the researcher reads it; gone with the project.
    ComparisonDialog* comparison_dialog = nullptr;
    QAction* exit_action = nullptr;
    QAction* manage_subjects_action = nullptr;
    QAction* manage_codebook_action = nullptr;
    QAction* manage_interviews_action = nullptr;
    // The interview list's context menu, acting on its current interview.
    QAction* rename_interview_action = nullptr;
    QAction* link_interview_action = nullptr;
    QAction* delete_interview_action = nullptr;
    QAction* export_csv_action = nullptr;
    QAction* export_gephi_action = nullptr;
    QAction* generate_reports_action = nullptr;
    QAction* export_qdpx_action = nullptr;
    QAction* about_action = nullptr;
    QMenu* file_menu = nullptr;
    QMenu* manage_menu = nullptr;
    QMenu* analysis_menu = nullptr;
    QMenu* appearance_menu = nullptr;
    QMenu* language_menu = nullptr;
    QMap<Language::Code, QAction*> language_actions;
    QMap<QString, QAction*> theme_actions;
    QActionGroup* theme_group = nullptr;

    // Reports tab.
    QLabel* recorte_label = nullptr;
    QPushButton* edit_recorte_btn = nullptr;
    QPushButton* clear_recorte_btn = nullptr;
    QAction* crosstab_action = nullptr;
    QAction* excerpt_report_action = nullptr;
    QPushButton* btn_gen_all = nullptr;
    QPushButton* btn_open_exp_dir = nullptr;
    QWidget* metrics_form = nullptr;
    QLabel* lbl_net_nodes = nullptr;
    QLabel* lbl_net_edges = nullptr;
    QLabel* lbl_net_density = nullptr;
    QLabel* lbl_net_degree = nullptr;
    QLabel* lbl_net_most_conn = nullptr;
    QTabWidget* results_tabs = nullptr;
    QWidget* matrix_tab = nullptr;
    QTableWidget* matrix_table = nullptr;
    QWidget* cat_chart_tab = nullptr;
    QWidget* esp_chart_tab = nullptr;
    QWidget* heatmap_tab = nullptr;
    QLabel* cat_chart_lbl = nullptr;
    QLabel* esp_chart_lbl = nullptr;
    QLabel* heatmap_lbl = nullptr;
    // Texts of the panes and the reports tab set again when the language changes.
    QLabel* interview_heading = nullptr;
    QLabel* evocation_heading = nullptr;
    QGroupBox* report_actions_box = nullptr;
    QLabel* metrics_caption = nullptr;
    QLabel* matrix_caption = nullptr;

public slots:
    // Frame.
    void show_about_dialog();

    // Projects.
    void update_project_ui_state();
    void new_project();
    void open_project_dialog();
    void load_project_data();
    void close_project();
    void refresh_interview_list();
    void restore_backup();

    // Interviews: chosen in the file dialog, or dropped on the window (files, or folders
    // standing for the supported files directly inside them); both take the same path.
    void import_interview();
    void import_files(const QStringList& paths, const QStringList& ignored = {});
    void import_dropped(const QStringList& paths);

    // Reading workspace.
    void on_interview_selected(QListWidgetItem* current, QListWidgetItem* previous);
    void refresh_evocations_list();
    // Puts the text into the reader, running meanwhile on this thread while it is laid in.
    void show_in_reader(const QString& text, const std::function<void()>& meanwhile);
    // Puts the evocation just saved into the list in its place and highlights its span.
    void show_saved_evocation(qint64 evocacao_id, qint64 start, qint64 end);
    void analyze_selected_text();
    void on_evocation_clicked(QListWidgetItem* item);
    void highlight_text(qint64 start, qint64 end);
    void show_evocation_context_menu(const QPoint& position);
    void edit_evocation(qint64 evocacao_id);
    void delete_evocation(qint64 evocacao_id);

    // Search.
    void open_find_bar();
    void open_project_search();
    // Shows the interview in the reader with [start, end) selected.
    void open_hit(qint64 entrevista_id, qint64 start, qint64 end);
    void take_coded_hits(const CodingChange& change);

    // Two coders.
    void copy_for_coder();
    void compare_codings();

    // Recortes, crosstab and excerpt report.
    void edit_recorte();
    void clear_recorte();
    void set_recorte(const EvocationFilter& filter);
    void update_recorte_label();
    void open_crosstab();
    void write_excerpt_report();
    void merge_evocations();

    // Subjects.
    void manage_subjects();
    void manage_codebook();

    // Interviews: the list of them to rename, link and delete, opened on one (its title or
    // its subject ready to change) or none; the current interview deleted.
    void manage_interviews(std::optional<qint64> shown = std::nullopt, bool on_subject = false);
    void delete_current_interview();

    // Reports.
    void init_reports_ui();
    void generate_project_reports();
    void generate_project_reports_silent();
    void load_matrix_table(const CrossoverMatrix& matrix);
    void open_exportations_dir();

    // Exports.
    void export_qdpx();
    void import_qdpx();
    void export_evocations_csv();
    void export_gephi_network();

    // Themes and language.
    void change_theme(const QString& theme_name);
    // Stores the language and shows every open window in it at once.
    void change_language(Language::Code code);

private:
    void init_menu();
    void init_ui();
    void init_theme_menu();
    void init_language_menu();
    void changeEvent(QEvent* event) override;
    void retranslate_ui();
    // The texts of the reading tab's panes and of the reports tab, and those that depend on
    // the state (counts, placeholders, the evocation list's labels), in the chosen language.
    void retranslate_reading_panes();
    void retranslate_reports();
    void retranslate_theme_menu();
    // The untranslated text the reader's title shows while no interview is on show (none: the
    // interview's title).
    const char* reader_title_source = nullptr;
    void show_reader_title(const char* source);
    void update_window_title();
    void update_undo_texts();
    QWidget* build_interview_pane();
    QWidget* build_reader_pane();
    QWidget* build_evocation_pane();

    // Opens the project in root (open_database switches the database manager to it); on any
    // failure the window, project_root and the database all go back to the previous project.
    void switch_to_project(const QString& root, const std::function<void()>& open_database);
    // Back to the state before any refresh: "-" values, placeholder texts, empty table.
    void reset_reports();
    // Charts, matrix and metrics; throws AppError.
    void refresh_reports();
    // The network figures' labels.
    void show_metrics(const NetworkMetrics& metrics);
    // After the evocations changed: once the tab was filled, the matrix and the figures follow
    // at once and the charts when the tab is on show.
    void follow_evocation_changes();
    bool reports_filled = false; // since the last reset
    bool charts_outdated = false;
    // load_project_data, telling whether a project row was taken over.
    bool take_project_row();
    // Undo and redo; finding.
    void init_edit_menu();
    void init_find_actions();
    void close_project_search();
    void close_comparison();
    void record_change(const std::optional<CodingChange>& change);
    // Puts a step already written on the undo stack (the stack owns it).
    void record_step(StepCommand* step);
    void clear_undo_stack();
    // After the interviews changed: the list again, the shown one kept when it is still there.
    void follow_interview_changes();
    void init_interview_actions();
    void step_coding(bool back);
    // A safety copy of the open project when it changed since the newest one.
    void take_backup();
    void warn_backup_failed(const QString& reason);
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool backup_warning_shown = false;
    // Points the database manager back at the project the window shows (or at none) after a
    // command left it on another file.
    void restore_database_to_shown_project(const QString& shown_root, bool refresh_window);
};
