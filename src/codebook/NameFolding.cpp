#include "codebook/NameFolding.h"

#include <QList>
#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace NameFolding {

QString fold(const QString& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString text(reinterpret_cast<const UChar*>(name.utf16()),
                            static_cast<int32_t>(name.size()));
    text.foldCase();
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    if (U_FAILURE(status))
        decomposed = text;
    QString folded;
    folded.reserve(decomposed.length());
    bool space = false;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (u_getCombiningClass(c) != 0 || u_charType(c) == U_NON_SPACING_MARK)
            continue;
        if (u_isUWhiteSpace(c)) {
            space = !folded.isEmpty();
            continue;
        }
        if (space)
            folded += QLatin1Char(' ');
        space = false;
        folded += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    return folded;
}

bool one_slip_apart(const QString& a, const QString& b) {
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    if (std::min(x.size(), y.size()) < 5 || x == y)
        return false;
    const qsizetype diff = x.size() - y.size();
    if (diff > 1 || diff < -1)
        return false;
    qsizetype i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    auto same_from = [](const QList<uint>& p, qsizetype from_p, const QList<uint>& q,
                        qsizetype from_q) {
        if (p.size() - from_p != q.size() - from_q)
            return false;
        return std::equal(p.begin() + from_p, p.end(), q.begin() + from_q);
    };
    if (diff == 1)
        return same_from(x, i + 1, y, i); // a letter too many in a
    if (diff == -1)
        return same_from(x, i, y, i + 1); // a letter dropped from a
    if (same_from(x, i + 1, y, i + 1))
        return true; // one letter changed
    return i + 1 < x.size() && x[i] == y[i + 1] && x[i + 1] == y[i] &&
           same_from(x, i + 2, y, i + 2); // two neighbours swapped
}

} // namespace NameFolding
