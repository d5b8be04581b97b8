#include "interviews/InterviewService.h"

#include "backup/BackupService.h"
#include "common/AppError.h"
#include "database/CoderRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/SujeitoRepository.h"
#include "importers/ImportService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void begin_writing(DbSession& db) {
    if (!db.in_transaction())
        db.begin(DbSession::Begin::Writing);
}

Entrevista stored(DbSession& db, qint64 id) {
    auto entrevista = EntrevistaRepository::find(db, id);
    if (!entrevista)
        throw AppError(InterviewService::tr("a entrevista não existe mais no projeto."));
    return *entrevista;
}

QString absolute(const QString& project_root, const QString& relative) {
    return QDir(project_root).absoluteFilePath(QDir::fromNativeSeparators(relative));
}

} // namespace

QString InterviewService::kept_folder(const QString& project_root) {
    return QDir(project_root).absoluteFilePath(QStringLiteral(".entrevistas-excluidas"));
}

QList<EntrevistaRepository::Managed> InterviewService::list(DbSession& session) {
    return EntrevistaRepository::list_managed(session);
}

QList<Sujeito> InterviewService::subjects(DbSession& session) {
    return SujeitoRepository::all_by_code(session);
}

QString InterviewService::rename(DbSession& session, qint64 id, const QString& titulo) {
    const QString title = titulo.trimmed();
    if (title.isEmpty())
        throw AppError(tr("o título não pode ficar vazio."));
    QString old_title;
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        old_title = stored(db, id).titulo;
        if (old_title != title)
            EntrevistaRepository::set_title(db, id, title);
    });
    return old_title;
}

std::optional<qint64> InterviewService::link_subject(DbSession& session, qint64 id,
                                                     std::optional<qint64> sujeito_id) {
    std::optional<qint64> old_subject;
    session.commit_work([&](DbSession& db) {
        begin_writing(db);
        old_subject = stored(db, id).sujeito_id;
        if (sujeito_id && !SujeitoRepository::find(db, *sujeito_id))
            throw AppError(tr("o sujeito entrevistado não existe mais no projeto."));
        if (old_subject != sujeito_id)
            EntrevistaRepository::set_subject(db, id, sujeito_id);
    });
    return old_subject;
}

InterviewRemoval InterviewService::remove(DbSession& session, const QString& project_root,
                                          qint64 id) {
    InterviewRemoval removal;
    session.commit_work([&](DbSession& db) {
        // The write lock first: the copy and what is read below are the state deleted.
        db.begin(DbSession::Begin::Writing);
        removal.entrevista = stored(db, id);
        if (QFileInfo(db.path()).isFile())
            BackupService::snapshot_if_changed(db);
        removal.evocacoes = EvocacaoRepository::all_of_interview(db, id);
        if (CoderRepository::has_tables(db))
            removal.coders = CoderRepository::evocation_coders_in(db, id);
        EntrevistaRepository::remove(db, id);
    });
    // The copy is set aside only once the rows are gone; when it cannot be, it stays where it
    // was, which is where restore would put it.
    const QString copy = absolute(project_root, removal.entrevista.caminho_relativo_arquivo);
    if (!removal.entrevista.caminho_relativo_arquivo.isEmpty() && QFileInfo(copy).isFile()) {
        const QString folder = kept_folder(project_root);
        const QString kept = QDir(folder).absoluteFilePath(
            QStringLiteral("%1-%2").arg(id).arg(QFileInfo(copy).fileName()));
        if (QDir().mkpath(folder) && !QFileInfo::exists(kept) && QFile::rename(copy, kept))
            removal.kept_copy = kept;
    }
    return removal;
}

void InterviewService::restore(DbSession& session, const QString& project_root,
                               InterviewRemoval& removal) {
    Entrevista entrevista = removal.entrevista;
    // The copy goes back first, under its own name when that is still free.
    QString moved_back;
    if (!removal.kept_copy.isEmpty() && QFileInfo(removal.kept_copy).isFile()) {
        QString target = absolute(project_root, entrevista.caminho_relativo_arquivo);
        if (QFileInfo::exists(target)) {
            const QFileInfo info(target);
            const QString name =
                ImportService::free_copy_name(info.absolutePath(), info.fileName());
            target = QDir(info.absolutePath()).absoluteFilePath(name);
            const QString relative = QFileInfo(entrevista.caminho_relativo_arquivo).path();
            entrevista.caminho_relativo_arquivo =
                (relative == QLatin1String(".") ? name : relative + QDir::separator() + name);
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::rename(removal.kept_copy, target))
            throw AppError(tr("a cópia do arquivo da entrevista não pôde voltar a '%1'.")
                               .arg(QDir::toNativeSeparators(target)));
        moved_back = target;
    }
    try {
        session.commit_work([&](DbSession& db) {
            begin_writing(db);
            if (EntrevistaRepository::find(db, entrevista.id))
                throw AppError(
                    tr("outra entrevista já tem o número %1 no projeto.").arg(entrevista.id));
            EntrevistaRepository::insert_exact(db, entrevista);
            for (const Evocacao& evocacao : removal.evocacoes) {
                if (EvocacaoRepository::find(db, evocacao.id))
                    throw AppError(
                        tr("outra evocação já tem o número %1 no projeto.").arg(evocacao.id));
                EvocacaoRepository::insert_exact(db, evocacao);
            }
            if (!removal.coders.isEmpty()) {
                CoderRepository::ensure_tables(db);
                for (auto it = removal.coders.constBegin(); it != removal.coders.constEnd(); ++it)
                    CoderRepository::set_evocation_coder(db, it.key(), it.value());
            }
        });
    } catch (...) {
        if (!moved_back.isEmpty())
            QFile::rename(moved_back, removal.kept_copy);
        throw;
    }
    if (!removal.kept_copy.isEmpty())
        QDir().rmdir(QFileInfo(removal.kept_copy).absolutePath()); // when nothing else waits
    removal.entrevista = entrevista;
    removal.kept_copy.clear();
}

void InterviewService::drop_kept_copy(const InterviewRemoval& removal) {
    if (removal.kept_copy.isEmpty())
        return;
    QFile::remove(removal.kept_copy);
    const QString folder = QFileInfo(removal.kept_copy).absolutePath();
    QDir().rmdir(folder); // only when nothing else waits there
}
