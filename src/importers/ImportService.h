#pragma once

#include "models/Entrevista.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Brings transcript files into a project: extracts their text, copies the file into the
// project's "entrevistas" folder and stores one interview row. Throws AppError.
class ImportService {
public:
    // Plain-text files above this size are refused.
    static constexpr qint64 max_txt_bytes = 256LL * 1024 * 1024;

    static QString extract_text_from_txt(const QString& filepath);
    static QString extract_text_from_docx(const QString& filepath);
    // The text of any supported file, by its extension (TXT, DOCX, ODT, FODT, RTF, PDF).
    static QString extract_text(const QString& filepath);
    // Extensions with their dot, in lower case.
    static const QStringList& supported_extensions();
    static bool is_supported(const QString& file_name);
    // "Documentos Suportados (*.txt *.docx ...)".
    static QString file_dialog_filter();

    // Files dropped on the window (or named together): a folder stands for the supported
    // files directly inside it; what cannot be imported is listed by name.
    struct Dropped {
        QStringList files;   // absolute paths
        QStringList ignored; // file names
    };
    static Dropped files_to_import(const QStringList& paths);
    static Entrevista import_interview(const QString& filepath, const QString& project_root_path,
                                       std::optional<qint64> sujeito_id = std::nullopt);
    // As import_interview, except for a file whose extracted text an interview of the project
    // holds already: import_again is asked first, with that interview's title, and nothing is
    // imported (nothing is returned) unless it says yes.
    static std::optional<Entrevista>
    import_new_interview(const QString& filepath, const QString& project_root_path,
                         const std::function<bool(const QString& titulo)>& import_again);

    struct NameParts {
        QString stem;
        QString extension; // with its dot; empty when the name has none
    };
    // Splits at the last dot; leading dots alone do not start an extension.
    static NameParts split_file_name(const QString& file_name);
    // "entrevista_maria_01" -> "Entrevista Maria 01".
    static QString title_from_stem(const QString& stem);
    // The file name itself, or "{stem}_{n}{extension}" for the first free n (a name reserved
    // for a copy being made is not free).
    static QString free_copy_name(const QString& folder, const QString& file_name);
    // The copies that imports killed between the commit of their row and the naming of the
    // copy left under their hidden name are given their names; those of imports killed before
    // the commit are removed. Copies being made now are left alone. Throws AppError.
    static void finish_interrupted_copies(const QString& project_root_path);

    // For tests: run between the commit of an interview's row and the naming of its copy,
    // where they simulate a kill.
    static inline std::function<void()> between_commit_and_naming;

private:
    // Copies the file and stores its row with the text already extracted.
    static Entrevista store_interview(const QString& filepath, const QString& project_root_path,
                                      const QString& text, std::optional<qint64> sujeito_id);
};
