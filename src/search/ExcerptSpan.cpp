#include "search/ExcerptSpan.h"

#include "common/AppError.h"
#include "text/TextRules.h"

#include <unicode/ubrk.h>

#include <algorithm>

#include <QCoreApplication>

ExcerptFinder::ExcerptFinder(const QString& text_, ExcerptScope scope_)
    : text(text_), scope(scope_) {
    if (scope != ExcerptScope::Sentence)
        return;
    UErrorCode status = U_ZERO_ERROR;
    sentences = ubrk_open(UBRK_SENTENCE, "pt_BR", reinterpret_cast<const UChar*>(text.utf16()),
                          static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        throw AppError(QCoreApplication::translate(
                           "ExcerptSpan", "as frases do texto não puderam ser delimitadas (%1).")
                           .arg(QLatin1String(u_errorName(status))));
}

ExcerptFinder::~ExcerptFinder() {
    if (sentences)
        ubrk_close(sentences);
}

TextSpan ExcerptFinder::around(TextSpan hit) const {
    const qint64 length = text.size();
    hit.start = std::clamp<qint64>(hit.start, 0, length);
    hit.end = std::clamp<qint64>(hit.end, hit.start, length);
    TextSpan span = hit;
    switch (scope) {
    case ExcerptScope::Hit:
        break;
    case ExcerptScope::Sentence: {
        const auto start = static_cast<int32_t>(hit.start);
        const auto end = static_cast<int32_t>(hit.end);
        span.start = ubrk_isBoundary(sentences, start) ? start : ubrk_preceding(sentences, start);
        // The sentence holding the hit's last character.
        span.end =
            end > start ? ubrk_following(sentences, end - 1) : ubrk_following(sentences, start);
        if (span.start == UBRK_DONE)
            span.start = 0;
        if (span.end == UBRK_DONE)
            span.end = length;
        break;
    }
    case ExcerptScope::Paragraph:
        span.start = hit.start == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), hit.start - 1) + 1;
        span.end = text.indexOf(QLatin1Char('\n'), hit.end);
        if (span.end < 0)
            span.end = length;
        break;
    }
    // White space at the edges goes, but never into the hit.
    const auto code_point_at = [this](qint64 i) { return text.at(i).unicode(); };
    while (span.start < hit.start && TextRules::is_white_space(code_point_at(span.start)))
        ++span.start;
    while (span.end > hit.end && TextRules::is_white_space(code_point_at(span.end - 1)))
        --span.end;
    return span;
}
