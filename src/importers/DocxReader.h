#pragma once

#include <QString>

// Reads the text of a WordprocessingML (DOCX) package: the body's paragraphs in document order,
// then every body-level table row by row and cell by cell, all joined with LF.
// Throws AppError with a plain description of what is wrong with the file.
namespace DocxReader {

struct Limits {
    // Bytes inflated from any one part, whatever the archive's headers claim.
    qint64 max_part_bytes = 128LL * 1024 * 1024;
    // Elements open at once in the main document; real documents stay far below.
    int max_depth = 1000;
    // Parts in the package.
    int max_entries = 10000;
};

QString read_text(const QString& path, const Limits& limits = {});

} // namespace DocxReader
