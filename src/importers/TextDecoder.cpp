#include "importers/TextDecoder.h"

#include <unicode/ustring.h>

#include <array>

namespace TextDecoder {
namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five undefined ones.
constexpr std::array<char16_t, 32> windows_1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

std::optional<QString> decode_utf8_strict(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    QString text(bytes.size(), Qt::Uninitialized); // UTF-16 never needs more units than bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // ICU rejects overlong forms, encoded surrogates and values above U+10FFFF.
    u_strFromUTF8(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()), &length,
                  bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(length);
    return text;
}

std::optional<QString> decode_utf16_strict(QByteArrayView bytes, bool little_endian) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QString text(bytes.size() / 2, Qt::Uninitialized);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char a = data[2 * i], b = data[2 * i + 1];
        text[i] = QChar(static_cast<char16_t>(little_endian ? (b << 8 | a) : (a << 8 | b)));
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return std::nullopt;
            ++i;
        } else if (text.at(i).isLowSurrogate()) {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<QString> decode_windows_1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        char16_t unit = byte;
        if (byte >= 0x80 && byte <= 0x9F) {
            unit = windows_1252_high[byte - 0x80];
            if (unit == 0)
                return std::nullopt;
        }
        text[i] = QChar(unit);
    }
    return text;
}

void normalise_line_ends(QString& text) {
    const qsizetype first = text.indexOf(QLatin1Char('\r'));
    if (first < 0)
        return;
    QChar* data = text.data();
    qsizetype out = first;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (data[i] == QLatin1Char('\r')) {
            data[out++] = QLatin1Char('\n');
            if (i + 1 < text.size() && data[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            data[out++] = data[i];
        }
    }
    text.truncate(out);
}

std::optional<QString> decode(QByteArrayView bytes) {
    std::optional<QString> text;
    if (bytes.startsWith("\xFF\xFE"))
        text = decode_utf16_strict(bytes.sliced(2), true);
    else if (bytes.startsWith("\xFE\xFF"))
        text = decode_utf16_strict(bytes.sliced(2), false);
    else if (!(text = decode_utf8_strict(bytes)) && !(text = decode_windows_1252(bytes)))
        text = QString::fromLatin1(bytes);
    if (!text)
        return std::nullopt;
    normalise_line_ends(*text);
    return text;
}

} // namespace TextDecoder
