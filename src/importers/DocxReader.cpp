#include "importers/DocxReader.h"

#include "common/AppError.h"
#include "formats/SaxStream.h"
#include "formats/ZipPackage.h"
#include "importers/FrameStack.h"
#include "importers/ParagraphLayout.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <string_view>

namespace DocxReader {
namespace {

constexpr std::string_view transitional_ns_utf8 =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view strict_ns_utf8 = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr std::string_view markup_compat_ns_utf8 =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

void fail_on_xml_error(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError())
        throw AppError(
            QCoreApplication::translate("DocxReader", "XML inválido em '%1' (linha %2): %3")
                .arg(part)
                .arg(xml.lineNumber())
                .arg(xml.errorString()));
}

// Reads the next token, refusing any DTD: packages never carry one, and entity
// declarations are the way to make a parser expand text without bound.
QXmlStreamReader::TokenType next_token(QXmlStreamReader& xml, const QString& part) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::DTD)
        throw AppError(QCoreApplication::translate(
                           "DocxReader", "'%1' contém uma declaração DTD, que não é permitida")
                           .arg(part));
    fail_on_xml_error(xml, part);
    return token;
}

// The main document's part name, from the package relationships.
QString main_part_name(ZipPackage& package, const Limits& limits) {
    const QByteArray rels = package.read_part(QStringLiteral("_rels/.rels"), limits.max_part_bytes);
    if (rels.isEmpty())
        return QStringLiteral("word/document.xml");
    const QString part = QStringLiteral("_rels/.rels");
    QXmlStreamReader xml(rels);
    while (next_token(xml, part) != QXmlStreamReader::EndDocument) {
        if (!xml.isStartElement() || xml.name() != u"Relationship")
            continue;
        const auto attrs = xml.attributes();
        const QString type = attrs.value(QStringLiteral("Type")).toString();
        if (!type.endsWith(QStringLiteral("/officeDocument")) ||
            attrs.value(QStringLiteral("TargetMode")) == u"External")
            continue;
        QString target = attrs.value(QStringLiteral("Target")).toString();
        while (target.startsWith(QLatin1Char('/')))
            target.remove(0, 1);
        return target;
    }
    throw AppError(
        QCoreApplication::translate("DocxReader", "o pacote não indica um documento principal"));
}

// Walks document.xml once, as libxml2 reports it.
class DocumentWalker : public SaxHandler {
public:
    explicit DocumentWalker(QString part) : part_(std::move(part)) {}

    void start_element(std::string_view local, std::string_view ns, const xmlChar** attributes,
                       int attribute_count) override {
        const bool w = ns == transitional_ns_utf8 || ns == strict_ns_utf8;
        const auto top = frames_.top();
        auto is = [&](std::string_view name) { return w && local == name; };
        const bool wrapper = is("sdt") || is("sdtContent") || is("customXml");
        switch (top.kind) {
        case Frame::Outside:
            if (is("body")) {
                found_body_ = true;
                frames_.push(Frame::Block, layout_.body(), layout_.tables());
            } else {
                frames_.push(Frame::Outside);
            }
            return;
        case Frame::Block:
            if (is("p"))
                frames_.push(Frame::Paragraph, top.paragraphs);
            else if (is("tbl"))
                frames_.push(Frame::Table, nullptr, top.tables);
            else if (wrapper)
                frames_.push(Frame::Block, top.paragraphs, top.tables);
            else
                frames_.push(Frame::Skip);
            return;
        case Frame::Table:
            if (is("tr") || wrapper) // rows, and wrappers around rows or cells
                frames_.push(Frame::Table, nullptr, top.tables);
            else if (is("tc"))
                frames_.push(Frame::Cell, layout_.open_cell(top.tables));
            else
                frames_.push(Frame::Skip);
            return;
        case Frame::Cell:
            if (is("tcPr"))
                frames_.push(Frame::CellProperties);
            else if (is("p"))
                frames_.push(Frame::Paragraph, top.paragraphs);
            else if (is("tbl")) // a cell's own text is its paragraphs only
                frames_.push(Frame::Table, nullptr, nullptr);
            else if (wrapper)
                frames_.push(Frame::Block, top.paragraphs, nullptr);
            else
                frames_.push(Frame::Skip);
            return;
        case Frame::CellProperties:
            if (is("vMerge"))
                layout_.cell_continues_merge(continues_merge(attributes, attribute_count));
            frames_.push(Frame::Skip);
            return;
        case Frame::Paragraph:
            if (is("t"))
                frames_.push(Frame::Text);
            else if (is("tab"))
                skip_adding("\t");
            else if (is("br") || is("cr"))
                skip_adding("\n");
            else if (is("noBreakHyphen"))
                skip_adding("\u2011");
            else if (is_skipped_in_paragraph(w, local, ns))
                frames_.push(Frame::Skip);
            else // runs, hyperlinks, smart tags, fields, insertions, content controls
                frames_.push(Frame::Paragraph);
            return;
        case Frame::Text:
            frames_.push(Frame::Text); // text of child elements counts too
            return;
        case Frame::Skip:
            frames_.push(Frame::Skip);
            return;
        }
    }

    void end_element() override { frames_.pop(); }

    void characters(const char* text, int length) override {
        if (frames_.top().kind == Frame::Text)
            layout_.paragraph().append(text, size_t(length));
    }

    QString result() const {
        if (!found_body_)
            throw AppError(QCoreApplication::translate("DocxReader",
                                                       "'%1' não é um documento do Word (corpo não "
                                                       "encontrado)")
                               .arg(part_));
        return layout_.text();
    }

private:
    enum class Frame { Outside, Block, Table, Cell, CellProperties, Paragraph, Text, Skip };
    void skip_adding(const char* text) {
        layout_.paragraph() += text;
        frames_.push(Frame::Skip);
    }

    // True when the cell continues a vertical merge (w:vMerge without val="restart").
    static bool continues_merge(const xmlChar** attributes, int count) {
        const auto value = attribute(attributes, count, "val");
        return !value || value->empty() || *value == "continue";
    }

    // Properties (their w:tab are tab stops), deleted and moved-away text, field codes,
    // text boxes and the duplicate fallback of alternate content.
    static bool is_skipped_in_paragraph(bool w, std::string_view local, std::string_view ns) {
        if (w) {
            for (std::string_view name :
                 {"pPr", "rPr", "del", "moveFrom", "delText", "instrText", "delInstrText",
                  "txbxContent", "footnoteReference", "endnoteReference"})
                if (local == name)
                    return true;
        }
        return ns == markup_compat_ns_utf8 && local == "Fallback";
    }

    QString part_;
    ParagraphLayout layout_;
    FrameStack<Frame> frames_{layout_};
    bool found_body_ = false;
};

} // namespace

QString read_text(const QString& path, const Limits& limits) {
    ZipPackage package(path, QStringLiteral("DOCX"), limits.max_entries);
    const QString part = main_part_name(package, limits);
    DocumentWalker walker(part);
    SaxStream stream(walker, part, limits.max_depth);
    const bool found = package.stream_part(
        part, limits.max_part_bytes, [&](const char* bytes, qint64 n) { stream.feed(bytes, n); });
    if (!found)
        throw AppError(QCoreApplication::translate(
                           "DocxReader", "documento principal '%1' não encontrado no pacote")
                           .arg(part));
    stream.finish();
    return walker.result();
}

} // namespace DocxReader
