#pragma once

#include <QString>
#include <vector>

// Turns the lines a PDF shows, page by page in reading order, back into paragraphs: the lines
// of one paragraph joined with a space, a word cut by a hyphen at a line's end joined back
// when the next line goes on in lower case, and the lines that repeat at the top or the
// bottom of most pages (running heads, page numbers) left out.
namespace PdfLayout {

struct Line {
    QString text;
    // In points, y growing downwards.
    double left = 0, top = 0, right = 0, bottom = 0;
    double first_word_width = 0;
};
using Page = std::vector<Line>;

QString paragraphs(std::vector<Page> pages);

} // namespace PdfLayout
