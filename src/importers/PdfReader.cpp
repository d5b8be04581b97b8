#include "importers/PdfReader.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "importers/DocumentRefused.h"
#include "importers/PdfLayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QtConcurrent>
#include <cctype>
#include <limits>
#include <poppler-qt6.h>
#include <zlib.h>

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

// How often a dictionary key /Kids stands in the bytes (a name followed by a delimiter).
qsizetype kids_keys_in(QByteArrayView bytes) {
    static const QByteArrayView key("/Kids");
    qsizetype count = 0;
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + key.size())) {
        const qsizetype next = at + key.size();
        if (next >= bytes.size() || !std::isalnum(static_cast<unsigned char>(bytes[next])))
            ++count;
    }
    return count;
}

// Inflates a zlib stream that starts at `data`, up to `budget` bytes; what a damaged stream
// gives before its fault is kept, as Poppler keeps it.
QByteArray inflated(QByteArrayView data, qint64& budget, const QString& name) {
    QByteArray out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return out;
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(std::min<qsizetype>(data.size(), std::numeric_limits<uInt>::max()));
    char chunk[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(sizeof chunk - stream.avail_out);
        budget -= produced;
        if (budget < 0)
            throw DocumentRefused(
                QCoreApplication::translate(
                    "PdfReader", "O PDF tem objetos compactados demais para uma transcrição: %1")
                    .arg(name));
        out.append(chunk, produced);
        if (produced == 0 && stream.avail_in == 0)
            break;
    }
    return out;
}

// Poppler walks the page tree with a check that grows with the square of its depth: a chain
// of 50,000 nodes holds it for seconds, one of millions for hours, and it cannot be stopped.
// Every node of the tree is a dictionary with /Kids, written in the file or inside one of its
// compressed object streams; counted there before Poppler sees the file, they bound the depth.
// A transcript's tree has fewer nodes than pages.
void check_page_tree(const QByteArray& bytes, const Limits& limits, const QString& name) {
    qsizetype nodes = kids_keys_in(bytes);
    qint64 budget = limits.max_inflated_object_bytes;
    auto too_many_objects = [&name] {
        return DocumentRefused(
            QCoreApplication::translate(
                "PdfReader", "O PDF tem objetos compactados demais para uma transcrição: %1")
                .arg(name));
    };
    const QByteArrayView all(bytes);
    static const QByteArrayView object_stream("/ObjStm");
    int streams = 0;
    for (qsizetype at = all.indexOf(object_stream); at >= 0 && nodes <= limits.max_pages;) {
        const qsizetype keyword = all.indexOf(QByteArrayView("stream"), at);
        if (keyword < 0)
            break;
        if (++streams > limits.max_pages * 4) // many times what a transcript of that size has
            throw too_many_objects();
        // The dictionary, from its object's opening (looked for close by) to the keyword.
        const qsizetype window = std::max<qsizetype>(0, at - 4096);
        const qsizetype opening =
            all.sliced(window, at - window).lastIndexOf(QByteArrayView(" obj"));
        const qsizetype from = opening < 0 ? at : window + opening;
        qsizetype data = keyword + 6;
        if (data < all.size() && all[data] == '\r')
            ++data;
        if (data < all.size() && all[data] == '\n')
            ++data;
        const qsizetype close = all.indexOf(QByteArrayView("endstream"), data);
        const qsizetype end = close < 0 ? all.size() : close;
        if (all.sliced(from, keyword - from).contains(QByteArrayView("/FlateDecode")))
            nodes += kids_keys_in(inflated(all.sliced(data, end - data), budget, name));
        // otherwise left as it stands, and counted with the rest of the file.
        // The next object stream lies past this one's data: every byte is looked at once.
        at = all.indexOf(object_stream, end);
    }
    if (nodes > limits.max_pages)
        throw DocumentRefused(
            QCoreApplication::translate("PdfReader",
                                        "A árvore de páginas do PDF tem mais de %1 nós, mais "
                                        "do que uma transcrição pode ter: %2")
                .arg(limits.max_pages)
                .arg(name));
}

} // namespace

QString read_text(const QString& path, const Limits& limits) {
    // Read by us (a FIFO is refused, the file is read once), handed to Poppler from memory.
    const QByteArray bytes = FileOps::read_regular_file(path, limits.max_file_bytes);
    Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
    const QString name = QFileInfo(path).fileName();
    check_page_tree(bytes, limits, name);
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document)
        throw AppError(QCoreApplication::translate(
            "PdfReader", "o arquivo não é um PDF válido (ausente, truncado ou "
                         "corrompido)"));
    if (document->isLocked())
        throw DocumentRefused(
            QCoreApplication::translate("PdfReader", "O PDF está protegido por senha: %1")
                .arg(name));
    const int page_count = document->numPages();
    if (page_count > limits.max_pages)
        throw DocumentRefused(QCoreApplication::translate(
                                  "PdfReader", "O PDF tem %1 páginas, mais do que as %2 que uma "
                                               "transcrição pode ter: %3")
                                  .arg(page_count)
                                  .arg(limits.max_pages)
                                  .arg(name));
    // Finding the words of a page is most of the work: the pages are read in batches, each
    // shared out on every core, each run by a document of its own (one document is not to be
    // shared by threads). Between batches, a long run of pages without text stops the reading.
    const int runs = std::clamp(QThread::idealThreadCount(), 1, std::max(1, page_count / 8));
    std::vector<std::unique_ptr<Poppler::Document>> own(static_cast<size_t>(runs));
    const int batch = runs * 16;
    std::vector<PdfLayout::Page> pages;
    bool any_text = false;
    int blank_run = 0;
    for (int first = 0; first < page_count; first += batch) {
        const int last = std::min(page_count, first + batch);
        QList<QPair<int, QPair<int, int>>> spans; // run, [first, last) pages
        for (int r = 0; r < runs; ++r)
            spans.append(
                {r, {first + (last - first) * r / runs, first + (last - first) * (r + 1) / runs}});
        const auto read_span = [&](const QPair<int, QPair<int, int>>& span) {
            const auto [run, range] = span;
            Poppler::Document* reader = document.get();
            if (run > 0) {
                if (!own[size_t(run)])
                    own[size_t(run)] = Poppler::Document::loadFromData(bytes);
                reader = own[size_t(run)].get();
            }
            std::vector<PdfLayout::Page> lines;
            for (int i = range.first; i < range.second; ++i) {
                const std::unique_ptr<Poppler::Page> page = reader ? reader->page(i) : nullptr;
                lines.push_back(page ? lines_of(*page) : PdfLayout::Page());
            }
            return lines;
        };
        auto read = QtConcurrent::blockingMapped<std::vector<std::vector<PdfLayout::Page>>>(
            spans, read_span);
        for (auto& run : read)
            for (PdfLayout::Page& page : run) {
                any_text = any_text || !page.empty();
                blank_run = page.empty() ? blank_run + 1 : 0;
                if (blank_run > limits.max_pages_without_text)
                    throw DocumentRefused(
                        QCoreApplication::translate(
                            "PdfReader",
                            "O PDF tem mais de %1 páginas seguidas sem texto, a partir "
                            "da página %2 (podem ser imagens digitalizadas; aplique OCR "
                            "antes de importar): %3")
                            .arg(limits.max_pages_without_text)
                            .arg(qsizetype(pages.size()) - blank_run + 2)
                            .arg(name));
                pages.push_back(std::move(page));
            }
    }
    if (!any_text)
        throw DocumentRefused(QCoreApplication::translate(
                                  "PdfReader", "O PDF não contém texto (pode ser uma imagem "
                                               "digitalizada; aplique OCR antes de importar): %1")
                                  .arg(name));
    return PdfLayout::paragraphs(std::move(pages));
}

} // namespace PdfReader
