#include "team/CoderCopy.h"

#include "common/AppError.h"
#include "common/BuildFolder.h"
#include "common/FileOps.h"
#include "common/ProjectFolder.h"
#include "database/CoderRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/MaintenanceQueries.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString CoderCopy::create(DbSession& source, const QString& folder, const Options& options) {
    const QString coder = TextRules::trimmed(options.coder);
    if (coder.isEmpty())
        throw AppError(
            QCoreApplication::translate("CoderCopy", "Informe o nome do codificador da cópia."));
    const QString own =
        CoderRepository::project_coder(source).value_or(TextRules::trimmed(options.own_coder));
    if (own.isEmpty())
        throw AppError(QCoreApplication::translate("CoderCopy",
                                                   "Informe o nome do codificador deste projeto."));
    if (own == coder)
        throw AppError(QCoreApplication::translate(
            "CoderCopy", "Os dois codificadores precisam ter nomes diferentes."));
    if (source.in_transaction())
        throw AppError(QCoreApplication::translate(
            "CoderCopy", "O projeto tem alterações que ainda não foram gravadas."));
    const QString destination = QFileInfo(folder).absoluteFilePath();
    BuildFolder::require_free(destination);
    FileOps::make_path(QFileInfo(destination).absolutePath());

    BuildFolder build(destination);
    const QString database = ProjectFolder::make_layout(build.path());
    // The interviews' files, as they are.
    const QString source_root = QFileInfo(source.path()).absolutePath();
    const QDir interviews(QDir(source_root).filePath(QStringLiteral("entrevistas")));
    for (const QFileInfo& file : interviews.entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
        if (!file.isSymLink())
            FileOps::copy_preserving(
                file.absoluteFilePath(),
                QDir(build.path()).filePath(QStringLiteral("entrevistas/") + file.fileName()));
    // The database: SQLite's own consistent copy, then what the new coder does not get.
    MaintenanceQueries::vacuum_into(source, database);
    {
        auto copy = DbSession::open(database, DbAccess::ReadWrite);
        copy->commit_work([&](DbSession& db) {
            if (options.with_evocations) {
                // Their evocations remain the first coder's.
                CoderRepository::ensure_tables(db);
                CoderRepository::name_unnamed_evocations(db, own);
            } else {
                EvocacaoRepository::remove_all(db);
            }
            CoderRepository::set_project_coder(db, coder);
        });
        copy->release();
    }
    // The copied project knows its own coder from now on.
    if (!CoderRepository::project_coder(source))
        source.commit_work([&](DbSession& db) { CoderRepository::set_project_coder(db, own); });
    build.move_to(destination);
    return QDir(destination).filePath(QLatin1String(ProjectFolder::database_file_name));
}
