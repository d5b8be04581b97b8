#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Decodes the bytes of a plain-text transcript. Each try is strict:
//   UTF-16 (LE or BE) when the bytes start with a UTF-16 byte-order mark (the mark is dropped);
//   else UTF-8 as the Unicode standard defines it (a UTF-8 mark stays as U+FEFF);
//   else Windows-1252 (fails on its five undefined bytes);
//   else Latin-1.
// Line ends are normalised: CR LF and a lone CR become LF. Empty when no try decodes.
namespace TextDecoder {

std::optional<QString> decode(const QByteArray& bytes);

std::optional<QString> decode_utf8_strict(const QByteArray& bytes);
std::optional<QString> decode_utf16_strict(const QByteArray& bytes, bool little_endian);
std::optional<QString> decode_windows_1252(const QByteArray& bytes);
QString normalise_line_ends(const QString& text);

} // namespace TextDecoder
