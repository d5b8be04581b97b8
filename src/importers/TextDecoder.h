#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Decodes the bytes of a plain-text transcript. Each try is strict:
//   UTF-16 (LE or BE) when the bytes start with a UTF-16 byte-order mark (the mark is dropped);
//   else UTF-8 as the Unicode standard defines it (a UTF-8 mark stays as U+FEFF);
//   else Windows-1252 (fails on its five undefined bytes);
//   else Latin-1.
// Line ends are normalised: CR LF and a lone CR become LF. Empty when no try decodes.
namespace TextDecoder {

std::optional<QString> decode(QByteArrayView bytes);

std::optional<QString> decode_utf8_strict(QByteArrayView bytes);
std::optional<QString> decode_utf16_strict(QByteArrayView bytes, bool little_endian);
std::optional<QString> decode_windows_1252(QByteArrayView bytes);
// In place: the text only ever shrinks.
void normalise_line_ends(QString& text);

} // namespace TextDecoder
