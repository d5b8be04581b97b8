// Recortes of the reports, the crosstab by subject attribute and the excerpt report.
#include "ui/main_window/MainWindow.h"

#include "analysis/ExcerptReport.h"
#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "common/ShownLocale.h"
#include "database/DatabaseManager.h"
#include "database/FilterQuery.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/recorte/CrosstabDialog.h"
#include "ui/recorte/FilterDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>

// Lets the user set, clear and apply a recorte, the evocation filter kept in active_filter, from
// the reports tab. edit_recorte and clear_recorte both go through set_recorte, which stores the
// filter, rewrites the recorte bar's label with evocation counts and quietly redraws the charts.
// open_crosstab and write_excerpt_report pass the same filter to their dialog and report. The
// commands that open a dialog or write a file do nothing while project_root is empty.
void MainWindow::edit_recorte() {
    if (project_root.isEmpty())
        return;
    FilterDialog dialog(*DatabaseManager::get_instance().get_session(), active_filter, this);
    if (dialog.exec() == QDialog::Accepted)
        set_recorte(dialog.filter());
}

void MainWindow::clear_recorte() {
    set_recorte({});
}

void MainWindow::set_recorte(const EvocationFilter& filter) {
    active_filter = filter;
    update_recorte_label();
    generate_project_reports_silent(); // the charts on show follow the recorte
}

// It returns early if called before init_reports_ui has made the label. Both buttons need an open
// project, and clearing also needs a filter that is not empty. With no filter the label shows one
// total; with a filter it shows the filter's description and both counts, in the shown locale's
// number format.
void MainWindow::update_recorte_label() {
    if (!recorte_label)
        return;
    const bool open = active_project.has_value();
    edit_recorte_btn->setEnabled(open);
    clear_recorte_btn->setEnabled(open && !active_filter.is_empty());
    if (!open) {
        //: The recorte bar of the reports tab when no project is open.
        recorte_label->setText(tr("Recorte: nenhum projeto aberto"));
        return;
    }
    // If either count fails, the error text takes the counts' place in the label.
    try {
        auto session = DatabaseManager::get_instance().get_session();
        const QLocale pt = shown_locale();
        const qint64 all = FilterQuery::count_all(*session);
        recorte_label->setText(
            active_filter.is_empty()
                ? tr("Recorte: todas as evocações (%1)").arg(pt.toString(all))
                //: %1 describes the recorte; %2 of %3 evocations are in it.
                : tr("Recorte: %1 — %2 de %3 evocações")
                      .arg(active_filter.description(),
                           pt.toString(FilterQuery::count(*session, active_filter)),
                           pt.toString(all)));
    } catch (const AppError& error) {
        recorte_label->setText(tr("Recorte: %1").arg(error.message()));
    }
}

void MainWindow::open_crosstab() {
    if (project_root.isEmpty())
        return;
    CrosstabDialog dialog(*DatabaseManager::get_instance().get_session(), active_filter,
                          project_root, this);
    dialog.exec();
}

void MainWindow::write_excerpt_report() {
    if (project_root.isEmpty())
        return;
    //: The ways the excerpt report can group its excerpts.
    const QStringList groupings{tr("Categoria (e espacialidade)"), tr("Espacialidade"),
                                tr("Entrevista"), tr("Sujeito")};
    bool ok = false;
    const QString grouping = QInputDialog::getItem(
        this, tr("Relatório de Trechos"), tr("Agrupar os trechos por:"), groupings, 0, false, &ok);
    if (!ok)
        return;
    // The filter's file suffix is added to the proposed name, as refresh_reports adds it to the
    // chart images.
    const QString proposed = QDir(project_root)
                                 .filePath(QStringLiteral("exportacoes/relatorio_de_trechos%1.odt")
                                               .arg(active_filter.file_suffix()));
    const QString path = FileDialog::get_save_file_name(
        this, tr("Salvar Relatório de Trechos"), proposed,
        //: A file dialog's filters: keep the patterns and the ";;" between them.
        tr("Documento ODT (*.odt);;Página HTML (*.html);;Documento PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    ExcerptReport::Options options;
    // groupings has to stay in the order of ExcerptReport::GroupBy. An index of -1 is raised to 0,
    // the first grouping.
    options.group_by = ExcerptReport::GroupBy(std::max(qsizetype(0), groupings.indexOf(grouping)));
    options.filter = active_filter;
    options.project_name = active_project ? active_project->nome : QString();
    QProgressDialog progress(tr("Escrevendo o relatório de trechos..."), tr("Cancelar"), 0, 100,
                             this);
    progress.setWindowModality(Qt::WindowModal);
    // Reports that finish within half a second never show the dialog.
    progress.setMinimumDuration(500);
    // Done 30 of total 120 shows 25 percent, and a total of 0 shows 0 instead of dividing.
    // processEvents lets the Cancel click arrive, and the return value tells write whether to go
    // on.
    options.progress = [&progress](qsizetype done, qsizetype total) {
        progress.setValue(total > 0 ? int(done * 100 / total) : 0);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    qsizetype count = 0;
    try {
        ProjectFolder::ensure_present(project_root);
        // The chosen file's folder is created, since the dialog can name a path inside a folder
        // that does not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The returned count is the number of evocations in the report and goes into the success
        // message.
        count = ExcerptReport::write(*DatabaseManager::get_instance().get_session(), options, path);
    } catch (const AppError& error) {
        progress.close();
        MessageBox::critical(this, tr("Erro no Relatório"),
                             tr("O relatório não foi gravado: %1").arg(error.message()));
        return;
    }
    progress.close();
    MessageBox::information(
        this, tr("Sucesso"),
        tr("Relatório de trechos (%1 evocações) gravado em:\n%2").arg(count).arg(path));
}
