#include "importers/OdtReader.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "formats/SaxStream.h"
#include "formats/ZipPackage.h"
#include "importers/DocumentRefused.h"
#include "importers/FrameStack.h"
#include "importers/ParagraphLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <string_view>
#include <vector>

namespace OdtReader {
namespace {

constexpr std::string_view office_ns = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view text_ns = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view table_ns = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view draw_ns = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
constexpr std::string_view manifest_ns = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// A run of spaces written as <text:s text:c="n"/>; more than this is not a transcript.
constexpr int max_spaces = 10000;

struct Name {
    std::string_view local, ns;
    bool is(std::string_view in_ns, std::string_view name) const {
        return ns == in_ns && local == name;
    }
    bool text(std::string_view name) const { return is(text_ns, name); }
    bool table(std::string_view name) const { return is(table_ns, name); }
};

// Elements of the body that hold no body text: declarations, forms, the record of tracked
// changes (what was deleted), the templates of indexes, notes and annotations, drawings.
bool holds_no_body_text(const Name& n) {
    if (n.ns == text_ns)
        for (std::string_view name : {"tracked-changes",
                                      "sequence-decls",
                                      "variable-decls",
                                      "user-field-decls",
                                      "dde-connection-decls",
                                      "soft-page-break",
                                      "note",
                                      "bookmark",
                                      "bookmark-start",
                                      "bookmark-end",
                                      "reference-mark",
                                      "reference-mark-start",
                                      "reference-mark-end",
                                      "change",
                                      "change-start",
                                      "change-end",
                                      "toc-mark",
                                      "toc-mark-start",
                                      "toc-mark-end",
                                      "alphabetical-index-mark",
                                      "alphabetical-index-mark-start",
                                      "alphabetical-index-mark-end",
                                      "user-index-mark",
                                      "user-index-mark-start",
                                      "user-index-mark-end",
                                      "ruby-text"})
            if (n.local == name)
                return true;
    if (n.ns == text_ns && n.local.ends_with("-source")) // index templates
        return true;
    if (n.ns == draw_ns) // frames and text boxes, as the DOCX reader skips its text boxes
        return true;
    return n.is(office_ns, "forms") || n.is(office_ns, "annotation") ||
           n.is(office_ns, "annotation-end");
}

// Walks content.xml once. Inside a paragraph, white space of the XML collapses as the format
// says: a run of spaces, tabs and line ends is one space, none at the start or the end of the
// paragraph; <text:s/>, <text:tab/> and <text:line-break/> are the written ones.
class ContentWalker : public SaxHandler {
public:
    explicit ContentWalker(QString part) : part_(std::move(part)) {}

    void start_element(std::string_view local, std::string_view ns, const xmlChar** attributes,
                       int attribute_count) override {
        const Name n{local, ns};
        const auto top = frames_.top();
        switch (top.kind) {
        case Frame::Outside:
            if (n.is(office_ns, "text")) {
                found_text_ = true;
                frames_.push(Frame::Block, layout_.body(), layout_.tables());
            } else {
                frames_.push(Frame::Outside);
            }
            return;
        case Frame::Block: // the body, sections, lists and their items, index bodies
        case Frame::Cell:
            if (n.text("p") || n.text("h"))
                open_paragraph(top.paragraphs);
            else if (n.table("table"))
                frames_.push(Frame::Table, nullptr, top.tables);
            else if (holds_no_body_text(n) || n.ns == table_ns)
                frames_.push(Frame::Skip);
            else
                frames_.push(Frame::Block, top.paragraphs, top.tables);
            return;
        case Frame::Table:
            if (n.table("table-cell"))
                frames_.push(Frame::Cell, layout_.open_cell(top.tables), nullptr);
            else if (n.table("table-row") || n.table("table-rows") ||
                     n.table("table-header-rows") || n.table("table-row-group"))
                frames_.push(Frame::Table, nullptr, top.tables);
            else // columns, and the cells a spanning cell covers
                frames_.push(Frame::Skip);
            return;
        case Frame::Paragraph:
            if (n.text("s"))
                add_written(std::string(size_t(space_count(attributes, attribute_count)), ' '));
            else if (n.text("tab"))
                add_written("\t");
            else if (n.text("line-break"))
                add_written("\n");
            else if (holds_no_body_text(n))
                frames_.push(Frame::Skip);
            else // spans, links, fields (their shown value), insertions, ruby bases
                frames_.push(Frame::Paragraph);
            return;
        case Frame::Skip:
            frames_.push(Frame::Skip);
            return;
        }
    }

    void end_element() override {
        const auto closed = frames_.pop();
        if (closed.kind == Frame::Paragraph && closed.paragraphs)
            pending_space_ = false; // none at the end
    }

    void characters(const char* text, int length) override {
        if (frames_.top().kind != Frame::Paragraph)
            return;
        std::string& out = layout_.paragraph();
        for (int i = 0; i < length; ++i) {
            const char c = text[i];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                pending_space_ = !out.empty();
                continue;
            }
            if (pending_space_)
                out += ' ';
            pending_space_ = false;
            out += c;
        }
    }

    QString result() const {
        if (!found_text_)
            throw AppError(
                QCoreApplication::translate(
                    "OdtReader", "'%1' não é um documento de texto (corpo não encontrado)")
                    .arg(part_));
        return layout_.text();
    }

private:
    enum class Frame { Outside, Block, Table, Cell, Paragraph, Skip };
    using Texts = ParagraphLayout::Texts;

    void open_paragraph(Texts* target) {
        pending_space_ = false;
        frames_.push(Frame::Paragraph, target);
    }

    void add_written(const std::string& text) {
        std::string& out = layout_.paragraph();
        if (pending_space_)
            out += ' ';
        pending_space_ = false;
        out += text;
        frames_.push(Frame::Skip);
    }

    static int space_count(const xmlChar** attributes, int count) {
        const auto value = attribute(attributes, count, "c");
        int n = 1;
        if (value) {
            const auto [end, error] =
                std::from_chars(value->data(), value->data() + value->size(), n);
            if (error != std::errc() || end != value->data() + value->size() || n < 1)
                n = 1;
        }
        return std::min(n, max_spaces);
    }

    QString part_;
    ParagraphLayout layout_;
    FrameStack<Frame> frames_{layout_};
    bool pending_space_ = false;
    bool found_text_ = false;
};

// Whether the package's manifest says any part is encrypted (the ODF way of a password).
class ManifestWalker : public SaxHandler {
public:
    void start_element(std::string_view local, std::string_view ns, const xmlChar**, int) override {
        if (ns == manifest_ns && local == "encryption-data")
            encrypted = true;
    }
    void end_element() override {}
    void characters(const char*, int) override {}

    bool encrypted = false;
};

QString password_message(const QString& path) {
    return QCoreApplication::translate("OdtReader", "O arquivo ODT está protegido por senha: %1")
        .arg(QFileInfo(path).fileName());
}

} // namespace

QString read_text(const QString& path, const Limits& limits) {
    ZipPackage package(path, QStringLiteral("ODT"), limits.max_entries);
    const QString manifest_part = QStringLiteral("META-INF/manifest.xml");
    ManifestWalker manifest;
    SaxStream manifest_stream(manifest, manifest_part, limits.max_depth);
    if (package.stream_part(manifest_part, limits.max_part_bytes,
                            [&](const char* bytes, qint64 n) { manifest_stream.feed(bytes, n); }))
        manifest_stream.finish();
    if (manifest.encrypted)
        throw DocumentRefused(password_message(path));

    const QString part = QStringLiteral("content.xml");
    ContentWalker walker(part);
    SaxStream stream(walker, part, limits.max_depth);
    if (!package.stream_part(part, limits.max_part_bytes,
                             [&](const char* bytes, qint64 n) { stream.feed(bytes, n); }))
        throw AppError(
            QCoreApplication::translate("OdtReader", "'content.xml' não encontrado no pacote"));
    stream.finish();
    return walker.result();
}

QString read_flat_text(const QString& path, const Limits& limits) {
    QFile file;
    if (!file.open(FileOps::open_regular_file(path), QIODevice::ReadOnly,
                   QFileDevice::AutoCloseHandle))
        throw AppError(file.errorString());
    if (file.size() > limits.max_part_bytes)
        throw AppError(
            QCoreApplication::translate("OdtReader", "o arquivo excede o limite de %1 MB")
                .arg(limits.max_part_bytes / (1024 * 1024)));
    const QString part = QFileInfo(path).fileName();
    ContentWalker walker(part);
    SaxStream stream(walker, part, limits.max_depth);
    std::vector<char> buffer(256 * 1024);
    qint64 total = 0;
    while (true) {
        const qint64 n = file.read(buffer.data(), qint64(buffer.size()));
        if (n < 0)
            throw AppError(file.errorString());
        if (n == 0)
            break;
        total += n;
        if (total > limits.max_part_bytes) // grew while we read
            throw AppError(
                QCoreApplication::translate("OdtReader", "o arquivo excede o limite de %1 MB")
                    .arg(limits.max_part_bytes / (1024 * 1024)));
        stream.feed(buffer.data(), n);
    }
    stream.finish();
    return walker.result();
}

} // namespace OdtReader
