#pragma once

#include <QString>

// Reads the text of a PDF through Poppler, page by page in reading order, and lays it out
// in paragraphs (PdfLayout). Throws DocumentRefused for a PDF that needs a password or has
// no text layer, AppError for a file that is not a readable PDF.
namespace PdfReader {

struct Limits {
    qint64 max_file_bytes = 512LL * 1024 * 1024;
};

QString read_text(const QString& path, const Limits& limits = {});

} // namespace PdfReader
