#include "importers/PdfReader.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "importers/DocumentRefused.h"
#include "importers/PdfLayout.h"

#include <QFileInfo>
#include <QThread>
#include <QtConcurrent>
#include <poppler-qt6.h>

namespace PdfReader {
namespace {

// A list's label (a bullet, or a symbol font's private character): the DOCX text carries
// no labels either.
bool is_bullet(const QString& word) {
    if (word.size() != 1)
        return false;
    const char16_t c = word.front().unicode();
    return (c >= 0xE000 && c <= 0xF8FF) || c == 0x2022 || c == 0x25CF || c == 0x25E6 ||
           c == 0x25AA || c == 0x25A0 || c == 0x2023 || c == 0x2043 || c == 0x2013;
}

// Whether b stands on the same line as a, further right (a tab's gap splits Poppler's lines).
bool same_line(const PdfLayout::Line& a, const QRectF& b) {
    const double overlap = std::min(a.bottom, b.bottom()) - std::max(a.top, b.top());
    return b.left() >= a.right && overlap > 0.5 * std::min(a.bottom - a.top, b.height());
}

PdfLayout::Page lines_of(const Poppler::Page& page) {
    PdfLayout::Page lines;
    PdfLayout::Line line;
    bool open = false;   // a line is being gathered
    bool closed = false; // Poppler ended it at the last word
    for (const auto& box : page.textList()) {
        const QRectF r = box->boundingBox();
        if (open && closed && !same_line(line, r)) {
            lines.push_back(std::move(line));
            open = false;
        }
        if (!open) {
            if (is_bullet(box->text()))
                continue;
            line = {QString(), r.left(), r.top(), r.right(), r.bottom(), r.width()};
            open = true;
        } else {
            if (closed || !line.text.endsWith(QLatin1Char(' ')))
                line.text += QLatin1Char(' ');
            line.left = std::min(line.left, r.left());
            line.top = std::min(line.top, r.top());
            line.right = std::max(line.right, r.right());
            line.bottom = std::max(line.bottom, r.bottom());
        }
        line.text += box->text();
        closed = !box->nextWord();
        if (!closed && box->hasSpaceAfter())
            line.text += QLatin1Char(' ');
    }
    if (open)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

QString read_text(const QString& path, const Limits& limits) {
    // Read by us (a FIFO is refused, the file is read once), handed to Poppler from memory.
    const QByteArray bytes = FileOps::read_regular_file(path, limits.max_file_bytes);
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    const QString name = QFileInfo(path).fileName();
    if (!document)
        throw AppError(QStringLiteral("o arquivo não é um PDF válido (ausente, truncado ou "
                                      "corrompido)"));
    if (document->isLocked())
        throw DocumentRefused(QStringLiteral("O PDF está protegido por senha: %1").arg(name));
    // Finding the words of a page is most of the work: runs of pages are read on every
    // core, each by a document of its own (one document is not to be shared by threads).
    const int page_count = document->numPages();
    const int runs = std::clamp(QThread::idealThreadCount(), 1, std::max(1, page_count / 8));
    QList<QPair<int, int>> spans; // [first, last) pages of each run
    for (int r = 0; r < runs; ++r)
        spans.append({page_count * r / runs, page_count * (r + 1) / runs});
    const auto read_span = [&bytes, &document, runs](const QPair<int, int>& span) {
        std::unique_ptr<Poppler::Document> own;
        Poppler::Document* reader = document.get();
        if (runs > 1 && span.first > 0) {
            own = Poppler::Document::loadFromData(bytes);
            reader = own.get();
        }
        std::vector<PdfLayout::Page> lines;
        for (int i = span.first; i < span.second; ++i) {
            const std::unique_ptr<Poppler::Page> page = reader ? reader->page(i) : nullptr;
            lines.push_back(page ? lines_of(*page) : PdfLayout::Page());
        }
        return lines;
    };
    auto read = QtConcurrent::blockingMapped<std::vector<std::vector<PdfLayout::Page>>>(
        spans, read_span);
    std::vector<PdfLayout::Page> pages;
    bool any_text = false;
    for (auto& run : read)
        for (PdfLayout::Page& page : run) {
            any_text = any_text || !page.empty();
            pages.push_back(std::move(page));
        }
    if (!any_text)
        throw DocumentRefused(QStringLiteral("O PDF não contém texto (pode ser uma imagem "
                                             "digitalizada; aplique OCR antes de importar): %1")
                                  .arg(name));
    return PdfLayout::paragraphs(std::move(pages));
}

} // namespace PdfReader
