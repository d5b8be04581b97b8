// The exports of the "Análise e Exportação" menu: two CSV forms and the REFI-QDA project.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "exchange/QdpxExport.h"
#include "exporters/ExportService.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"
#include "ui/common/WaitCursor.h"
#include "ui/main_window/GephiExportDialog.h"

#include <QDir>

// Writes the evocations, narrowed by the active recorte, to a CSV file the researcher picks. With
// no project open it returns at once, so the menu entry does nothing. The proposed name carries
// active_filter.file_suffix() whenever a recorte is set.
void MainWindow::export_evocations_csv() {
    if (project_root.isEmpty())
        return;
    // A recorte's export never takes the name of the file with every evocation.
    const QString name = active_filter.is_empty()
                             ? QStringLiteral("todas_as_evocacoes.csv")
                             : QStringLiteral("evocacoes%1.csv").arg(active_filter.file_suffix());
    // The dialog starts in the project's "exportacoes" folder under the proposed name, and the
    // researcher may pick any other path.
    const QString proposed =
        project_root + QDir::separator() + QStringLiteral("exportacoes") + QDir::separator() + name;
    // Qt's save dialog asks before an existing file is replaced.
    const QString path =
        FileDialog::get_save_file_name(this, tr("Exportar Evocações para CSV"), proposed,
                                       //: A file dialog's filter: keep the pattern.
                                       tr("Arquivos CSV (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    try {
        // The busy cursor lives only inside the try block. It is gone before either message box
        // below opens, even when the export throws, because locals are destroyed before the
        // handler runs.
        WaitCursor wait;
        ExportService::export_evocations_to_csv(path, active_filter);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro na Exportação"),
                             tr("Erro ao exportar arquivo: %1").arg(error.message()));
        // Returning here keeps the success message from following an error.
        return;
    }
    MessageBox::information(this, tr("Sucesso"),
                            tr("Evocações exportadas com sucesso para:\n%1").arg(path));
}

// Crosses two chosen fields into a pair of Gephi CSV files written straight into the project's
// "exportacoes" folder, with no save dialog. The names come from the two keys and the recorte
// suffix: for example, keys categoria and sujeito give
// gephi_nodes_categoria_vs_sujeito<suffix>.csv and gephi_edges_categoria_vs_sujeito<suffix>.csv.
void MainWindow::export_gephi_network() {
    if (project_root.isEmpty())
        return;
    GephiExportDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto [field_a, field_b] = dialog.get_selected_fields();
    // The same field on both sides is refused before anything is written.
    if (field_a == field_b) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, selecione campos diferentes para os Nós A e B "
                               "para formar a rede."));
        return;
    }
    const QString folder = project_root + QDir::separator() + QStringLiteral("exportacoes");
    const QString suffix = active_filter.file_suffix();
    // The three-string form of arg fills %1, %2 and %3 in one pass, so a "%" inside a key is never
    // read as another placeholder.
    const QString nodes_file =
        QStringLiteral("gephi_nodes_%1_vs_%2%3.csv").arg(field_a, field_b, suffix);
    const QString edges_file =
        QStringLiteral("gephi_edges_%1_vs_%2%3.csv").arg(field_a, field_b, suffix);
    try {
        WaitCursor wait;
        ExportService::export_gephi_network(folder + QDir::separator() + nodes_file,
                                            folder + QDir::separator() + edges_file, field_a,
                                            field_b, active_filter);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro na Exportação de Rede"),
                             tr("Erro ao exportar rede: %1").arg(error.message()));
        return;
    }
    // The message names both files and the folder, because no dialog showed where they were
    // written.
    MessageBox::information(
        this, tr("Sucesso"),
        tr("Rede (%1 vs %2) exportada com sucesso!\n\nNós: %3\nArestas: %4\n\nNa pasta: %5")
            .arg(field_a, field_b, nodes_file, edges_file, folder));
}

// Writes the whole project as a REFI-QDA .qdpx file. It also needs active_project, because the
// proposed name is derived from the project's nome through QdpxExport::file_name_for.
void MainWindow::export_qdpx() {
    if (project_root.isEmpty() || !active_project)
        return;
    const QString name = QdpxExport::file_name_for(active_project->nome);
    const QString proposed =
        project_root + QDir::separator() + QStringLiteral("exportacoes") + QDir::separator() + name;
    // Qt's save dialog asks before an existing file is replaced.
    const QString path = FileDialog::get_save_file_name(this, tr("Exportar Projeto (REFI-QDA)"),
                                                        proposed, tr("Projeto REFI-QDA (*.qdpx)"));
    if (path.isEmpty())
        return;
    // Declared outside the try so the counts reach the success message. They are read only after
    // export_project returned without throwing.
    QdpxExport::Counts counts;
    try {
        WaitCursor wait;
        counts = QdpxExport::export_project(path);
    } catch (const AppError& error) {
        MessageBox::critical(this, tr("Erro na Exportação"),
                             tr("Erro ao exportar projeto: %1").arg(error.message()));
        return;
    }
    // Each chained arg replaces the lowest-numbered placeholder still left. Chaining path,
    // sources, selections, codes and cases in this order therefore fills %1 to %5.
    MessageBox::information(
        this, tr("Sucesso"),
        tr("Projeto exportado com sucesso para:\n%1\n\nEntrevistas: %2\nTrechos "
           "codificados: %3\nCódigos: %4\nSujeitos: %5")
            .arg(path)
            .arg(counts.sources)
            .arg(counts.selections)
            .arg(counts.codes)
            .arg(counts.cases));
}
