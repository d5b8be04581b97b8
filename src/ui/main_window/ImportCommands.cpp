// Importing interview transcripts into the open project.
#include "ui/main_window/MainWindow.h"

#include "common/AppError.h"
#include "common/ProjectFolder.h"
#include "database/DatabaseManager.h"
#include "importers/ImportService.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

QString import_summary(int imported, const QStringList& failures, const QStringList& not_tried) {
    QString text = QStringLiteral("Importados: %1 arquivo(s).").arg(imported);
    if (!failures.isEmpty())
        text += QStringLiteral("\n\nErros:\n") + failures.join(QLatin1Char('\n'));
    if (!not_tried.isEmpty())
        text += QStringLiteral("\n\nNão importados (importação cancelada):\n") +
                not_tried.join(QLatin1Char('\n'));
    return text;
}

} // namespace

void MainWindow::import_interview() {
    if (project_root.isEmpty()) {
        MessageBox::warning(this, QStringLiteral("Aviso"),
                            QStringLiteral("Por favor, crie um novo projeto ou abra um projeto "
                                           "existente antes de importar entrevistas."));
        return;
    }
    const QStringList paths =
        FileDialog::get_open_file_names(this, QStringLiteral("Importar Entrevistas"), QString(),
                                        QStringLiteral("Documentos Suportados (*.txt *.docx)"));
    if (paths.isEmpty())
        return;
    if (!DatabaseManager::get_instance().is_open())
        return;

    QProgressDialog progress(QString(), QStringLiteral("Cancelar"), 0,
                             static_cast<int>(paths.size()), this);
    progress.setWindowTitle(QStringLiteral("Importando Entrevistas"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);

    int imported = 0;
    QStringList failures;
    QStringList not_tried;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString file_name = QFileInfo(paths.at(i)).fileName();
        progress.setLabelText(
            QStringLiteral("Lendo %1 (%2 de %3)...").arg(file_name).arg(i + 1).arg(paths.size()));
        progress.setValue(static_cast<int>(i));
        // Let the dialog repaint and its cancel button answer between files.
        QCoreApplication::processEvents();
        if (progress.wasCanceled()) {
            for (qsizetype j = i; j < paths.size(); ++j)
                not_tried << QFileInfo(paths.at(j)).fileName();
            break;
        }
        try {
            ProjectFolder::ensure_present(project_root);
            ImportService::import_interview(paths.at(i), project_root);
            ++imported;
        } catch (const AppError& error) {
            failures << QStringLiteral("%1: %2").arg(file_name, error.message());
        } catch (const std::exception& error) {
            failures << QStringLiteral("%1: %2").arg(file_name,
                                                     QString::fromLocal8Bit(error.what()));
        }
    }
    progress.setValue(static_cast<int>(paths.size()));
    progress.close();

    if (imported > 0) {
        try {
            refresh_interview_list();
        } catch (const AppError& error) {
            failures << error.message();
        }
    }
    if (!not_tried.isEmpty()) {
        MessageBox::information(this, QStringLiteral("Importação Cancelada"),
                                import_summary(imported, failures, not_tried));
    } else if (!failures.isEmpty()) {
        MessageBox::warning(this, QStringLiteral("Importação Concluída com Alertas"),
                            import_summary(imported, failures, {}));
    } else {
        MessageBox::information(
            this, QStringLiteral("Sucesso"),
            QStringLiteral("Sucesso! %1 entrevista(s) importada(s).").arg(imported));
    }
}
