#include "exporters/StableGuids.h"

#include <charconv>

StableGuids::StableGuids(const QUuid& ns) : name_space(ns.toRfc4122()) {}

StableGuids::Text StableGuids::of(std::string_view kind, qint64 key) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, key).ptr;
    return of_utf8(kind, std::string_view(digits, size_t(end - digits)));
}

StableGuids::Text StableGuids::of(std::string_view kind, const QString& key) {
    const QByteArray bytes = key.toUtf8();
    return of_utf8(kind, std::string_view(bytes.constData(), size_t(bytes.size())));
}

StableGuids::Text StableGuids::of_utf8(std::string_view kind, std::string_view key) {
    sha1.reset();
    sha1.addData(name_space);
    sha1.addData(QByteArrayView(kind.data(), qsizetype(kind.size())));
    sha1.addData(QByteArrayView("/", 1));
    sha1.addData(QByteArrayView(key.data(), qsizetype(key.size())));
    const QByteArrayView digest = sha1.resultView();
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<unsigned char>(digest[i]);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x50); // version 5
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    static constexpr char hex[] = "0123456789abcdef";
    Text text;
    int at = 0;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[at++] = '-';
        text[at++] = hex[bytes[i] >> 4];
        text[at++] = hex[bytes[i] & 0x0F];
    }
    return text;
}
