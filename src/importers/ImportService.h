#pragma once

#include "models/Entrevista.h"

#include <QString>
#include <optional>

// Brings transcript files into a project: extracts their text, copies the file into the
// project's "entrevistas" folder and stores one interview row. Throws AppError.
class ImportService {
public:
    // Plain-text files above this size are refused.
    static constexpr qint64 max_txt_bytes = 256LL * 1024 * 1024;

    static QString extract_text_from_txt(const QString& filepath);
    static QString extract_text_from_docx(const QString& filepath);
    static Entrevista import_interview(const QString& filepath, const QString& project_root_path,
                                       std::optional<qint64> sujeito_id = std::nullopt);

    struct NameParts {
        QString stem;
        QString extension; // with its dot; empty when the name has none
    };
    // Splits at the last dot; leading dots alone do not start an extension.
    static NameParts split_file_name(const QString& file_name);
    // "entrevista_maria_01" -> "Entrevista Maria 01".
    static QString title_from_stem(const QString& stem);
    // The file name itself, or "{stem}_{n}{extension}" for the first free n.
    static QString free_copy_name(const QString& folder, const QString& file_name);
};
