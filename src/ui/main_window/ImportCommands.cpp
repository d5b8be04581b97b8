// Importing interview transcripts into the open project.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "importers/ImportService.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>

namespace {

// "; ignorados: foto.jpg" for the dropped files that are not transcripts, or nothing.
QString ignored_note(const QStringList& ignored) {
    // With no ignored files this gives a null QString, which adds nothing where it fills %1.
    return ignored.isEmpty()
               ? QString()
               //: Follows the count of imported files: "; ignored: photo.jpg, notes.xls".
               : MainWindow::tr("; ignorados: %1").arg(ignored.join(QStringLiteral(", ")));
}

// Builds the final report. First comes the imported count, then the error lines and the files a
// cancel left untried, each under its own heading and only when there are any.
QString import_summary(int imported, const QStringList& failures, const QStringList& not_tried,
                       const QStringList& ignored) {
    //: %1 is empty or the note of ignored files ("; ignorados: ...").
    QString text = MainWindow::tr("Importados: %n arquivo(s)%1.", nullptr, imported)
                       .arg(ignored_note(ignored));
    if (!failures.isEmpty())
        text += MainWindow::tr("\n\nErros:\n%1").arg(failures.join(QLatin1Char('\n')));
    if (!not_tried.isEmpty())
        text += MainWindow::tr("\n\nNão importados (importação cancelada):\n%1")
                    .arg(not_tried.join(QLatin1Char('\n')));
    return text;
}

} // namespace

namespace {

// Keeps only the local-file URLs of a drag. Remote URLs, or data without URLs, give an empty list.
QStringList local_files(const QMimeData* mime) {
    QStringList paths;
    if (mime && mime->hasUrls())
        for (const QUrl& url : mime->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

} // namespace

void MainWindow::import_interview() {
    if (project_root.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, crie um novo projeto ou abra um projeto existente "
                               "antes de importar entrevistas."));
        return;
    }
    const QStringList paths = FileDialog::get_open_file_names(
        this, tr("Importar Entrevistas"), QString(), ImportService::file_dialog_filter());
    if (!paths.isEmpty())
        import_files(paths);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // An empty list leaves the drag unaccepted, so the window refuses the drop.
    if (!local_files(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = local_files(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop is accepted first; the import then runs with its own modal dialogs from inside the
    // drop event.
    import_dropped(paths);
}

void MainWindow::import_dropped(const QStringList& paths) {
    if (project_root.isEmpty()) {
        MessageBox::warning(this, tr("Aviso"),
                            tr("Por favor, crie um novo projeto ou abra um projeto existente "
                               "antes de importar entrevistas."));
        return;
    }
    // files_to_import splits the dropped paths into files to import and files ignored, and the
    // ignored ones are named in every report below.
    const ImportService::Dropped dropped = ImportService::files_to_import(paths);
    if (dropped.files.isEmpty()) {
        MessageBox::information(this, tr("Nada Importado"),
                                //: %1 is empty or the note of ignored files ("; ignorados: ...").
                                tr("Nenhum arquivo de transcrição entre os arquivos soltos%1.")
                                    .arg(ignored_note(dropped.ignored)));
        return;
    }
    import_files(dropped.files, dropped.ignored);
}

void MainWindow::import_files(const QStringList& paths, const QStringList& ignored) {
    // Without an open database the import returns without any message.
    if (!DatabaseManager::get_instance().is_open())
        return;

    // The range runs from 0 to the file count. setMinimumDuration(0) shows the dialog at once, and
    // setAutoClose(false) keeps it open until the close() below, so reaching the maximum doesn't
    // hide it early.
    QProgressDialog progress(QString(), tr("Cancelar"), 0, static_cast<int>(paths.size()), this);
    progress.setWindowTitle(tr("Importando Entrevistas"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);

    int imported = 0;
    QStringList failures;
    QStringList not_tried;
    QStringList skipped; // already in the project, not imported again
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString file_name = QFileInfo(paths.at(i)).fileName();
        progress.setLabelText(
            //: Reading file.docx (2 of 5)...
            tr("Lendo %1 (%2 de %3)...").arg(file_name).arg(i + 1).arg(paths.size()));
        // The value counts the files already done: with 5 files, the third shows "(3 de 5)" at
        // value 2.
        progress.setValue(static_cast<int>(i));
        // Let the dialog repaint and its cancel button answer between files.
        QCoreApplication::processEvents();
        // A cancel lists this file and every later one, in order, as not tried, and ends the loop.
        if (progress.wasCanceled()) {
            for (qsizetype j = i; j < paths.size(); ++j)
                not_tried << QFileInfo(paths.at(j)).fileName();
            break;
        }
        try {
            // Checked for each file, so the project folder is there before each file is stored.
            ProjectFolder::ensure_present(project_root);
            // A text already in the project is imported again only when the researcher says so.
            const auto stored = ImportService::import_new_interview(
                paths.at(i), project_root, [&](const QString& titulo) {
                    return MessageBox::question(
                               this, tr("Entrevista Repetida"),
                               tr("O texto de «%1» já está no projeto, na entrevista «%2».\n\n"
                                  "Importá-lo outra vez?")
                                   .arg(file_name, titulo)) == QMessageBox::Yes;
                });
            if (!stored) {
                skipped << file_name;
                continue;
            }
            ++imported;
        } catch (const AppError& error) {
            failures << QStringLiteral("%1: %2").arg(file_name, error.message());
        } catch (const std::exception& error) {
            failures << QStringLiteral("%1: %2").arg(file_name,
                                                     QString::fromLocal8Bit(error.what()));
        }
    }
    // Setting the maximum marks the work complete before the dialog closes.
    progress.setValue(static_cast<int>(paths.size()));
    progress.close();

    // The list is reloaded only when something was added. A failed reload joins the errors instead
    // of cutting the report short.
    if (imported > 0) {
        try {
            refresh_interview_list();
        } catch (const AppError& error) {
            failures << error.message();
        }
    }
    // Only one message is shown, chosen in this order: a cancel, then errors, then repeats, then
    // plain success. The skipped files are named only in the third case.
    if (!not_tried.isEmpty()) {
        MessageBox::information(this, tr("Importação Cancelada"),
                                import_summary(imported, failures, not_tried, ignored));
    } else if (!failures.isEmpty()) {
        MessageBox::warning(this, tr("Importação Concluída com Alertas"),
                            import_summary(imported, failures, {}, ignored));
    } else if (!skipped.isEmpty()) {
        MessageBox::information(
            this, tr("Importação Concluída"),
            //: %1 is the count imported, %2 the files not imported again, joined by ", ", %3
            //: the note of the dropped files ignored ("; ignorados: foto.jpg") or nothing.
            tr("Importadas: %1 entrevista(s). Já estavam no projeto e não foram importadas de "
               "novo: %2%3.")
                .arg(imported)
                .arg(skipped.join(QStringLiteral(", ")), ignored_note(ignored)));
    } else {
        MessageBox::information(this, tr("Sucesso"),
                                //: %1 is empty or the note of ignored files ("; ignorados: ...").
                                tr("Sucesso! %n entrevista(s) importada(s)%1.", nullptr, imported)
                                    .arg(ignored_note(ignored)));
    }
}
