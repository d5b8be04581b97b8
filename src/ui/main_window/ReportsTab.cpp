// The reports tab: charts, crossover matrix and network figures of the open project.
#include "ui/main_window/MainWindow.h"

#include "charts/ChartService.h"
#include "charts/ReportService.h"
#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "network/NetworkService.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Builds and refreshes the reports tab: a recorte bar, the network figures, the crossover matrix
// table and three chart images of the open project. refresh_reports gets everything from one
// ReportService::build under active_filter, saves the images to the project's "graficos" folder
// and shows those same images. reports_filled records whether anything has been drawn, and
// charts_outdated whether the drawn charts lag behind the evocations. When the undo stack moves
// while another tab is shown, only the matrix and figures are redrawn, and the charts follow when
// tab index 1 is shown again.
QString chart_placeholder() {
    //: Shown in place of a chart not drawn yet; names the button that draws it.
    return MainWindow::tr("Clique em 'Atualizar Dados e Gráficos' para gerar o gráfico.");
}

QString heatmap_placeholder() {
    return MainWindow::tr("Clique em 'Atualizar Dados e Gráficos' para ver a matriz gráfica.");
}

QLabel* chart_label() {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    // Fixed dark ground in every theme, so its placeholder text is fixed light too.
    label->setStyleSheet(
        QStringLiteral("background-color: #11111b; color: #cdd6f4; border-radius: 6px;"));
    return label;
}

QWidget* page_with(QWidget* content) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content);
    return page;
}

// The image is fitted into 600 by 450 with its aspect kept; for example, 1200 by 600 becomes 600
// by 300.
void show_image(QLabel* label, const QImage& image) {
    label->setPixmap(
        QPixmap::fromImage(image.scaled(600, 450, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

// Widgets are made with empty texts, which retranslate_reports fills in. undo_stack and
// central_tab_widget must already exist, since both are connected here. The last step puts the tab
// into its never-drawn state.
void MainWindow::init_reports_ui() {
    auto* page = new QVBoxLayout(reports_tab);
    auto* recorte_bar = new QHBoxLayout;
    recorte_label = new QLabel;
    recorte_label->setWordWrap(true); // no accessible name of its own: its text is what is read
    edit_recorte_btn = new QPushButton;
    connect(edit_recorte_btn, &QPushButton::clicked, this, &MainWindow::edit_recorte);
    clear_recorte_btn = new QPushButton;
    connect(clear_recorte_btn, &QPushButton::clicked, this, &MainWindow::clear_recorte);
    recorte_bar->addWidget(recorte_label, 1);
    recorte_bar->addWidget(edit_recorte_btn);
    recorte_bar->addWidget(clear_recorte_btn);
    page->addLayout(recorte_bar);
    auto* layout = new QHBoxLayout;
    page->addLayout(layout, 1);

    auto* actions = report_actions_box = new QGroupBox;
    auto* actions_layout = new QVBoxLayout(actions);
    btn_gen_all = new QPushButton;
    btn_gen_all->setObjectName(QStringLiteral("primaryBtn"));
    connect(btn_gen_all, &QPushButton::clicked, this, &MainWindow::generate_project_reports);
    actions_layout->addWidget(btn_gen_all);
    btn_open_exp_dir = new QPushButton;
    connect(btn_open_exp_dir, &QPushButton::clicked, this, &MainWindow::open_exportations_dir);
    actions_layout->addWidget(btn_open_exp_dir);
    actions_layout->addSpacing(15);
    metrics_caption = new QLabel;
    actions_layout->addWidget(metrics_caption);

    metrics_form = new QWidget;
    auto* form = new QFormLayout(metrics_form);
    form->setContentsMargins(0, 0, 0, 0);
    lbl_net_nodes = new QLabel;
    lbl_net_edges = new QLabel;
    lbl_net_density = new QLabel;
    lbl_net_degree = new QLabel;
    lbl_net_most_conn = new QLabel;
    lbl_net_most_conn->setWordWrap(true);
    // Each value gets an empty caption label, which retranslate_reports later finds through
    // labelForField.
    for (QLabel* value :
         {lbl_net_nodes, lbl_net_edges, lbl_net_density, lbl_net_degree, lbl_net_most_conn})
        form->addRow(new QLabel, value); // its caption is set with the other texts
    actions_layout->addWidget(metrics_form);
    actions_layout->addStretch();
    layout->addWidget(actions, 1);

    results_tabs = new QTabWidget;
    matrix_tab = new QWidget;
    auto* matrix_layout = new QVBoxLayout(matrix_tab);
    matrix_caption = new QLabel;
    matrix_layout->addWidget(matrix_caption);
    matrix_table = new QTableWidget;
    matrix_caption->setBuddy(matrix_table);
    matrix_layout->addWidget(matrix_table);
    results_tabs->addTab(matrix_tab, QString());

    cat_chart_lbl = chart_label();
    esp_chart_lbl = chart_label();
    heatmap_lbl = chart_label();
    cat_chart_tab = page_with(cat_chart_lbl);
    esp_chart_tab = page_with(esp_chart_lbl);
    heatmap_tab = page_with(heatmap_lbl);
    results_tabs->addTab(cat_chart_tab, QString());
    results_tabs->addTab(esp_chart_tab, QString());
    results_tabs->addTab(heatmap_tab, QString());
    layout->addWidget(results_tabs, 3);

    // Every change of the evocations made in this window moves the undo stack; an emptied
    // stack is a project being closed or opened, not a change.
    connect(undo_stack, &QUndoStack::indexChanged, this, [this] {
        if (undo_stack->count() > 0)
            follow_evocation_changes();
    });
    // Index 1 is treated as this tab here, as in follow_evocation_changes and
    // generate_project_reports.
    connect(central_tab_widget, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && charts_outdated)
            generate_project_reports_silent();
    });

    reset_reports();
}

void MainWindow::retranslate_reports() {
    edit_recorte_btn->setText(tr("Editar Recorte..."));
    clear_recorte_btn->setText(tr("Limpar Recorte"));
    report_actions_box->setTitle(tr("Ações de Visualização"));
    btn_gen_all->setText(tr("Atualizar Dados e Gráficos"));
    btn_open_exp_dir->setText(tr("Abrir Pasta de Exportações"));
    metrics_caption->setText(tr("Métricas da Rede (Categorias × Espacialidades):"));
    // metrics_form's layout is the QFormLayout set in init_reports_ui, so the cast holds.
    auto* form = static_cast<QFormLayout*>(metrics_form->layout());
    const std::pair<QLabel*, QString> figures[] = {//: The network figures of the reports tab.
                                                   {lbl_net_nodes, tr("Total de Nós:")},
                                                   {lbl_net_edges, tr("Total de Arestas:")},
                                                   {lbl_net_density, tr("Densidade:")},
                                                   {lbl_net_degree, tr("Grau Médio:")},
                                                   //: The node with the most connections.
                                                   {lbl_net_most_conn, tr("Mais Conectado:")}};
    for (const auto& [value, caption] : figures)
        if (auto* label = qobject_cast<QLabel*>(form->labelForField(value)))
            label->setText(caption);
    matrix_caption->setText(
        tr("Matriz de Cruzamento: Categorias Discursivas vs Espacialidades Discursivas"));
    matrix_table->setAccessibleName(tr("Matriz de Cruzamento"));
    results_tabs->setTabText(results_tabs->indexOf(matrix_tab), tr("Matriz de Cruzamento"));
    results_tabs->setTabText(results_tabs->indexOf(cat_chart_tab), tr("Gráfico Categorias"));
    results_tabs->setTabText(results_tabs->indexOf(esp_chart_tab), tr("Gráfico Espacialidades"));
    results_tabs->setTabText(results_tabs->indexOf(heatmap_tab), tr("Heatmap Cruzamento"));
    cat_chart_lbl->setAccessibleName(tr("Gráfico de frequência das categorias"));
    esp_chart_lbl->setAccessibleName(tr("Gráfico de frequência das espacialidades"));
    heatmap_lbl->setAccessibleName(tr("Mapa de calor do cruzamento"));
    // Once drawn, the charts, the matrix and the figures are drawn again in the new language
    // (change_language); until then the placeholders follow here.
    if (!reports_filled) {
        cat_chart_lbl->setText(chart_placeholder());
        esp_chart_lbl->setText(chart_placeholder());
        heatmap_lbl->setText(heatmap_placeholder());
    }
    update_recorte_label();
}

// Nothing happens before the first drawing. On the reports tab everything is redrawn; elsewhere
// only the figures and matrix are fetched, without rendering images.
void MainWindow::follow_evocation_changes() {
    if (!reports_filled || project_root.isEmpty())
        return;
    if (central_tab_widget->currentIndex() == 1) {
        generate_project_reports_silent();
        return;
    }
    // It is set before the attempt, so a failed fetch still makes the tab redraw when it is next
    // shown.
    charts_outdated = true;
    try {
        const ReportService::Report report =
            ReportService::figures(*DatabaseManager::get_instance().get_session(), active_filter);
        load_matrix_table(report.matrix);
        show_metrics(report.metrics);
    } catch (const AppError&) {
        // Shown with the charts, when the tab is looked at: the refresh tries again then.
    }
}

// With both flags false, switching to the tab does not draw anything until the user asks for it.
void MainWindow::reset_reports() {
    for (QLabel* value :
         {lbl_net_nodes, lbl_net_edges, lbl_net_density, lbl_net_degree, lbl_net_most_conn})
        value->setText(QStringLiteral("-"));
    cat_chart_lbl->setText(chart_placeholder());
    esp_chart_lbl->setText(chart_placeholder());
    heatmap_lbl->setText(heatmap_placeholder());
    // clear removes items and headers but keeps the dimensions, so both counts are set to zero as
    // well.
    matrix_table->clear();
    matrix_table->setRowCount(0);
    matrix_table->setColumnCount(0);
    reports_filled = false;
    charts_outdated = false;
}

// Errors propagate as AppError for the caller to show or ignore. The project folder is checked
// before the images are saved under it, and the recorte label is updated because the counts may
// have changed.
void MainWindow::refresh_reports() {
    WaitCursor wait;
    ProjectFolder::ensure_present(project_root);
    auto session = DatabaseManager::get_instance().get_session();
    const ReportService::Report report =
        ReportService::build(*session, ChartService::get_theme_colors(), active_filter);
    ReportService::save_images(report,
                               project_root + QDir::separator() + QStringLiteral("graficos"),
                               active_filter.file_suffix());
    update_recorte_label();
    // Shown as rendered: no need to read the files just written back from the disk.
    show_image(cat_chart_lbl, report.category_chart);
    show_image(esp_chart_lbl, report.spatiality_chart);
    show_image(heatmap_lbl, report.heatmap);
    load_matrix_table(report.matrix);
    show_metrics(report.metrics);
    // The flags change only after every step has succeeded; an exception leaves them as they were.
    reports_filled = true;
    charts_outdated = false;
}

void MainWindow::show_metrics(const NetworkMetrics& metrics) {
    lbl_net_nodes->setText(QString::number(metrics.nodes_count));
    lbl_net_edges->setText(QString::number(metrics.edges_count));
    // QString::number always writes a point, whatever the locale.
    lbl_net_density->setText(QString::number(metrics.density, 'f', 4));
    // The average degree is shown with two decimals, the density with four.
    lbl_net_degree->setText(QString::number(metrics.avg_degree, 'f', 2));
    lbl_net_most_conn->setText(NetworkService::most_connected_shown(metrics));
}

void MainWindow::generate_project_reports() {
    if (project_root.isEmpty())
        return;
    try {
        refresh_reports();
    } catch (const AppError& error) {
        MessageBox::critical(
            this, tr("Erro ao gerar relatórios"),
            tr("Erro no processamento dos gráficos e matriz:\n%1").arg(error.message()));
        return;
    }
    MessageBox::information(
        this, tr("Sucesso"),
        tr("Relatórios, gráficos e matriz gerados e atualizados com sucesso!\nSalvos em: %1")
            .arg(project_root + QDir::separator() + QStringLiteral("graficos")));
    // Switching tabs here draws nothing a second time, because refresh_reports has just cleared
    // charts_outdated.
    central_tab_widget->setCurrentIndex(1);
}

// Used by set_recorte, by showing the tab, and by follow_evocation_changes.
void MainWindow::generate_project_reports_silent() {
    if (project_root.isEmpty())
        return;
    try {
        refresh_reports();
    } catch (const AppError&) {
        // A theme change redraws quietly; the user can still refresh by hand and see the error.
    }
}

// An empty matrix becomes a single cell with a message. counts is indexed by row and then column,
// and every cell with a count above zero is shaded.
void MainWindow::load_matrix_table(const CrossoverMatrix& matrix) {
    matrix_table->clear();
    matrix_table->setRowCount(0);
    matrix_table->setColumnCount(0);
    if (matrix.is_empty()) {
        matrix_table->setColumnCount(1);
        matrix_table->setRowCount(1);
        matrix_table->setItem(0, 0, new QTableWidgetItem(tr("Nenhum dado disponível ainda.")));
        return;
    }
    matrix_table->setColumnCount(static_cast<int>(matrix.column_labels.size()));
    matrix_table->setRowCount(static_cast<int>(matrix.row_labels.size()));
    matrix_table->setHorizontalHeaderLabels(matrix.column_labels);
    matrix_table->setVerticalHeaderLabels(matrix.row_labels);
    // An alpha of 64 out of 255 is about a quarter.
    const QColor shade(203, 166, 247, 64); // opacity 0.25
    for (int i = 0; i < matrix.row_labels.size(); ++i) {
        for (int j = 0; j < matrix.column_labels.size(); ++j) {
            const qint64 count = matrix.counts[i][j];
            auto* item = new QTableWidgetItem(QString::number(count));
            item->setTextAlignment(Qt::AlignCenter);
            if (count > 0)
                item->setBackground(shade);
            matrix_table->setItem(i, j, item);
        }
    }
    // Sized from the font, not by measuring every cell: a 200 x 50 matrix has 10,000 of them.
    const QFontMetrics header_metrics(matrix_table->horizontalHeader()->font());
    const QFontMetrics cell_metrics(matrix_table->font());
    // The widest number is the largest count, for example 1523, plus 24 pixels; each column is
    // also at least its header's width plus 28.
    const int number_width =
        cell_metrics.horizontalAdvance(QString::number(matrix.max_count())) + 24;
    for (int j = 0; j < matrix.column_labels.size(); ++j)
        matrix_table->setColumnWidth(
            j,
            std::max(number_width, header_metrics.horizontalAdvance(matrix.column_labels[j]) + 28));
    // Every row is the taller of the header and cell font heights plus 16.
    matrix_table->verticalHeader()->setDefaultSectionSize(
        std::max(header_metrics.height(), cell_metrics.height()) + 16);
}

void MainWindow::open_exportations_dir() {
    if (project_root.isEmpty())
        return;
    const QString folder = project_root + QDir::separator() + QStringLiteral("exportacoes");
    try {
        FileOps::make_path(folder); // the desktop cannot show a folder that is not there
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro"), error.message());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
