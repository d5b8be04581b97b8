#pragma once

#include <QString>

// How much text around a found word becomes the excerpt of an evocation.
enum class ExcerptScope {
    Hit,       // the found text itself
    Sentence,  // the sentence (or sentences) it lies in, by ICU's sentence boundaries
    Paragraph, // the text between the line breaks around it
};

// A span of a transcript, in the reader's UTF-16 positions.
struct TextSpan {
    qint64 start = 0;
    qint64 end = 0;
    bool operator==(const TextSpan&) const = default;
};

// Finds the excerpt around [start, end) of one transcript. The finder keeps what it needs for
// many spans of the same text; spans come back without white space at either end (the hit
// itself when nothing else is left).
class ExcerptFinder {
public:
    ExcerptFinder(const QString& text, ExcerptScope scope);
    ~ExcerptFinder();
    ExcerptFinder(const ExcerptFinder&) = delete;
    ExcerptFinder& operator=(const ExcerptFinder&) = delete;

    TextSpan around(TextSpan hit) const;
    QString text_of(TextSpan span) const { return text.mid(span.start, span.end - span.start); }

private:
    const QString text;
    const ExcerptScope scope;
    struct UBreakIterator* sentences = nullptr;
};
