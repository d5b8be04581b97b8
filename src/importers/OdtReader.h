#pragma once

#include <QString>

// Reads the text of an OpenDocument text (ODT package, or flat FODT): the body's paragraphs
// and headings in document order, then its tables, laid out as the DOCX reader lays out the
// same structures. Notes, annotations, tracked deletions and frames give no text.
// Throws AppError with a plain description of what is wrong with the file, DocumentRefused
// for a package protected by a password.
namespace OdtReader {

struct Limits {
    // Bytes inflated from any one part (or read from a flat file).
    qint64 max_part_bytes = 128LL * 1024 * 1024;
    // Elements open at once in the content; real documents stay far below.
    int max_depth = 1000;
    // Parts in the package.
    int max_entries = 10000;
};

QString read_text(const QString& path, const Limits& limits = {});
// The same for a flat OpenDocument file (.fodt): one XML file, no package.
QString read_flat_text(const QString& path, const Limits& limits = {});

} // namespace OdtReader
