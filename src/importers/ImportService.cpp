#include "importers/ImportService.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "common/PendingFile.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/SujeitoRepository.h"
#include "importers/DocumentRefused.h"
#include "importers/DocxReader.h"
#include "importers/OdtReader.h"
#include "importers/PdfReader.h"
#include "importers/RtfReader.h"
#include "importers/TextDecoder.h"
#include "text/TextRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

QString ImportService::extract_text_from_txt(const QString& filepath) {
    std::optional<QString> text;
    {
        const QByteArray bytes = FileOps::read_regular_file(filepath, max_txt_bytes);
        text = TextDecoder::decode(bytes);
    }
    if (!text)
        throw AppError(QCoreApplication::translate(
            "ImportService", "Não foi possível decodificar o arquivo TXT usando "
                             "codificações comuns (UTF-8, Latin-1, etc.)."));
    return *text;
}

namespace {

// Runs a reader, naming the format in front of what it says is wrong; a refusal whose
// message is complete goes out as it stands.
template <typename Read> QString read_as(const QString& format, Read read) {
    try {
        return read();
    } catch (const DocumentRefused&) {
        throw;
    } catch (const AppError& error) {
        throw AppError(QCoreApplication::translate("ImportService", "Erro ao ler arquivo %1: %2")
                           .arg(format, error.message()));
    }
}

} // namespace

QString ImportService::extract_text_from_docx(const QString& filepath) {
    return read_as(QStringLiteral("DOCX"), [&] { return DocxReader::read_text(filepath); });
}

const QStringList& ImportService::supported_extensions() {
    static const QStringList extensions = {QStringLiteral(".txt"), QStringLiteral(".docx"),
                                           QStringLiteral(".odt"), QStringLiteral(".fodt"),
                                           QStringLiteral(".rtf"), QStringLiteral(".pdf")};
    return extensions;
}

bool ImportService::is_supported(const QString& file_name) {
    return supported_extensions().contains(split_file_name(file_name).extension.toLower());
}

QString ImportService::file_dialog_filter() {
    QStringList patterns;
    for (const QString& extension : supported_extensions())
        patterns << QLatin1Char('*') + extension;
    return QCoreApplication::translate("ImportService", "Documentos Suportados (%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

QString ImportService::extract_text(const QString& filepath) {
    const QString extension = split_file_name(QFileInfo(filepath).fileName()).extension.toLower();
    if (extension == QLatin1String(".txt"))
        return extract_text_from_txt(filepath);
    if (extension == QLatin1String(".docx"))
        return extract_text_from_docx(filepath);
    if (extension == QLatin1String(".odt"))
        return read_as(QStringLiteral("ODT"), [&] { return OdtReader::read_text(filepath); });
    if (extension == QLatin1String(".fodt"))
        return read_as(QStringLiteral("ODT"), [&] { return OdtReader::read_flat_text(filepath); });
    if (extension == QLatin1String(".rtf"))
        return read_as(QStringLiteral("RTF"), [&] { return RtfReader::read_text(filepath); });
    if (extension == QLatin1String(".pdf"))
        return read_as(QStringLiteral("PDF"), [&] { return PdfReader::read_text(filepath); });
    QStringList listed = supported_extensions();
    const QString last = listed.takeLast();
    throw AppError(
        QCoreApplication::translate("ImportService",
                                    "Extensão de arquivo não suportada: %1. Somente %2 e %3 são "
                                    "suportados.")
            .arg(extension, listed.join(QStringLiteral(", ")), last));
}

ImportService::Dropped ImportService::files_to_import(const QStringList& paths) {
    Dropped dropped;
    auto take = [&dropped](const QFileInfo& info) {
        if (info.isFile() && is_supported(info.fileName()))
            dropped.files << info.absoluteFilePath();
        else
            dropped.ignored << info.fileName();
    };
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            take(info);
            continue;
        }
        // The files directly inside a folder, in name order; its sub-folders are not entered.
        const QFileInfoList inside = QDir(path).entryInfoList(
            QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& file : inside)
            take(file);
    }
    return dropped;
}

ImportService::NameParts ImportService::split_file_name(const QString& file_name) {
    const qsizetype dot = file_name.lastIndexOf(QLatin1Char('.'));
    for (qsizetype i = 0; i < dot; ++i)
        if (file_name.at(i) != QLatin1Char('.'))
            return {file_name.left(dot), file_name.mid(dot)};
    return {file_name, QString()};
}

QString ImportService::title_from_stem(const QString& stem) {
    QString spaced = stem;
    spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
    return TextRules::title_case(spaced);
}

QString ImportService::free_copy_name(const QString& folder, const QString& file_name) {
    const NameParts parts = split_file_name(file_name);
    // A name is taken by a file, or by a copy that an import has reserved it for.
    const auto taken = [&folder](const QString& name) {
        return FileOps::exists(folder + QDir::separator() + name) ||
               FileOps::exists(folder + QDir::separator() + PendingFile::reservation_name(name));
    };
    QString candidate = file_name;
    for (int n = 1; taken(candidate); ++n)
        candidate = QStringLiteral("%1_%2%3").arg(parts.stem).arg(n).arg(parts.extension);
    return candidate;
}

void ImportService::finish_interrupted_copies(const QString& project_root_path) {
    const QString folder_name = QStringLiteral("entrevistas");
    const QString folder = project_root_path + QDir::separator() + folder_name;
    const QStringList reserved = PendingFile::reservations(folder);
    if (reserved.isEmpty())
        return;
    auto session = DatabaseManager::get_instance().get_session();
    // The interviews whose copy has no file yet, by the name that reserved it.
    QHash<QString, std::pair<qint64, QString>> waiting;
    const QString in_folder = folder_name + QDir::separator();
    for (const auto& [id, path] : EntrevistaRepository::file_paths(*session)) {
        const QString name = path.mid(in_folder.size());
        if (path.startsWith(in_folder) && !name.isEmpty() &&
            !FileOps::exists(folder + QDir::separator() + name))
            waiting.insert(PendingFile::reservation_name(name), {id, name});
    }
    for (const QString& reservation : reserved) {
        std::optional<PendingFile> copy =
            PendingFile::adopt_abandoned(folder + QDir::separator() + reservation);
        if (!copy)
            continue; // its import is still running
        const auto row = waiting.constFind(reservation);
        if (row == waiting.constEnd()) {
            copy->discard(); // killed before its row was committed
            continue;
        }
        QString name = row->second;
        int error =
            copy->give_name(folder + QDir::separator() + name, PendingFile::Existing::KeepExisting);
        while (error == EEXIST) { // a file put there by other means
            name = free_copy_name(folder, row->second);
            error = copy->give_name(folder + QDir::separator() + name,
                                    PendingFile::Existing::KeepExisting);
            if (!error)
                session->commit_work([&](DbSession& db) {
                    EntrevistaRepository::set_file_path(db, row->first, in_folder + name);
                });
        }
        if (error)
            copy->release(); // the only copy of a committed interview: tried again next time
    }
}

Entrevista ImportService::import_interview(const QString& filepath,
                                           const QString& project_root_path,
                                           std::optional<qint64> sujeito_id) {
    return store_interview(filepath, project_root_path, extract_text(filepath), sujeito_id);
}

std::optional<Entrevista>
ImportService::import_new_interview(const QString& filepath, const QString& project_root_path,
                                    const std::function<bool(const QString&)>& import_again) {
    const QString text = extract_text(filepath);
    const auto same =
        EntrevistaRepository::title_with_text(*DatabaseManager::get_instance().get_session(), text);
    if (same && !import_again(*same))
        return std::nullopt;
    return store_interview(filepath, project_root_path, text, std::nullopt);
}

Entrevista ImportService::store_interview(const QString& filepath, const QString& project_root_path,
                                          const QString& text, std::optional<qint64> sujeito_id) {
    const QString file_name = QFileInfo(filepath).fileName();
    const NameParts parts = split_file_name(file_name);

    const QString folder_name = QStringLiteral("entrevistas");
    const QString folder = project_root_path + QDir::separator() + folder_name;
    FileOps::make_path(folder);
    // What an import killed earlier left behind.
    finish_interrupted_copies(project_root_path);
    PendingFile::remove_stale(folder);
    // The copy has only a hidden name, which reserves its name, until its row is committed: an
    // import that fails or is killed before the commit leaves no file under that name, and one
    // killed after it leaves the copy for finish_interrupted_copies to name.
    QString copy_name = free_copy_name(folder, file_name);
    PendingFile copy = FileOps::copy_to_pending(filepath, folder + QDir::separator() + copy_name);
    int reserved = copy.reserve(folder + QDir::separator() + copy_name);
    while (reserved == EEXIST) { // another import reserved it meanwhile
        copy_name = free_copy_name(folder, file_name);
        reserved = copy.reserve(folder + QDir::separator() + copy_name);
    }
    if (reserved)
        throw AppError(
            QStringLiteral("%1: %2").arg(folder + QDir::separator() + copy_name,
                                         QString::fromLocal8Bit(std::strerror(reserved))));

    auto session = DatabaseManager::get_instance().get_session();
    Entrevista entrevista;
    auto relative_path = [&] { return folder_name + QDir::separator() + copy_name; };
    // A failure rolls back, so the next file of the same command finds the handle clean.
    session->commit_work([&](DbSession& db) {
        entrevista.titulo = title_from_stem(parts.stem);
        entrevista.nome_arquivo_original = file_name;
        entrevista.caminho_relativo_arquivo = relative_path();
        entrevista.texto_extraido = text;
        if (sujeito_id && SujeitoRepository::find(db, *sujeito_id))
            entrevista.sujeito_id = sujeito_id;
        EntrevistaRepository::insert(db, entrevista);
    });
    if (between_commit_and_naming)
        between_commit_and_naming();
    // Another import may have taken the name meanwhile: the copy takes the next free one.
    int error =
        copy.give_name(folder + QDir::separator() + copy_name, PendingFile::Existing::KeepExisting);
    while (error == EEXIST) {
        copy_name = free_copy_name(folder, file_name);
        error = copy.give_name(folder + QDir::separator() + copy_name,
                               PendingFile::Existing::KeepExisting);
        if (!error)
            session->commit_work([&](DbSession& db) {
                EntrevistaRepository::set_file_path(db, entrevista.id, relative_path());
            });
    }
    if (error) {
        copy.release(); // kept under its hidden name: the next import or opening names it
        throw AppError(
            QCoreApplication::translate("ImportService",
                                        "A entrevista foi importada, mas a cópia do arquivo não "
                                        "pôde ser gravada em '%1': %2")
                .arg(folder_name, QString::fromLocal8Bit(std::strerror(error))));
    }
    const auto stored = EntrevistaRepository::find(*session, entrevista.id);
    if (!stored)
        throw AppError(QCoreApplication::translate("ImportService",
                                                   "a entrevista gravada não foi encontrada."));
    return *stored;
}
