#pragma once

#include <QString>

// Reads the text of an RTF document: the body's paragraphs in document order, then its
// tables, laid out as the DOCX reader lays out the same structures. Headers, footers, notes,
// annotations, pictures, list labels and tracked deletions give no text; fields give their
// shown result. Bytes written as \'hh are read in the document's code page (\ansicpg, 1252
// when none is named, or the charset of the font in use).
// Throws AppError with a plain description of what is wrong with the file.
namespace RtfReader {

struct Limits {
    qint64 max_file_bytes = 256LL * 1024 * 1024;
    // Groups open at once; real documents stay far below.
    int max_depth = 1000;
};

QString read_text(const QString& path, const Limits& limits = {});
// The same for bytes already in memory (name is what messages call them).
QString parse(const QByteArray& rtf, const Limits& limits = {});

} // namespace RtfReader
