#include "importers/DocxReader.h"

#include "common/AppError.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace DocxReader {
namespace {

const QString transitional_ns =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString strict_ns = QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
const QString markup_compat_ns =
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
const QString package_rels_ns =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

QString zip_error_text(int code) {
    if (code == -1000 || code == UNZ_BADZIPFILE)
        return QStringLiteral("o arquivo não é um pacote DOCX válido (arquivo ZIP ausente, "
                              "vazio, truncado ou corrompido)");
    if (code == UNZ_CRCERROR)
        return QStringLiteral("o arquivo está corrompido (falha na verificação CRC)");
    if (code == UNZ_ERRNO)
        return QStringLiteral("erro de leitura do arquivo");
    return QStringLiteral("erro ao descompactar o arquivo (código %1)").arg(code);
}

// Inflates one part, never more than the limit, and checks its CRC at the end.
QByteArray read_part(QuaZip& zip, const QString& name, const Limits& limits) {
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive))
        return {};
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(zip_error_text(file.getZipError()));
    QByteArray data;
    char buffer[64 * 1024];
    while (true) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            const int code = file.getZipError();
            file.close();
            throw AppError(zip_error_text(code == UNZ_OK ? UNZ_BADZIPFILE : code));
        }
        if (n == 0)
            break;
        if (data.size() + n > limits.max_part_bytes) {
            file.close();
            throw AppError(QStringLiteral("a parte '%1' excede o limite de %2 MB descompactados")
                               .arg(name)
                               .arg(limits.max_part_bytes / (1024 * 1024)));
        }
        data.append(buffer, n);
    }
    file.close();
    if (file.getZipError() != UNZ_OK)
        throw AppError(zip_error_text(file.getZipError()));
    return data;
}

void fail_on_xml_error(const QXmlStreamReader& xml, const QString& part) {
    if (xml.hasError())
        throw AppError(QStringLiteral("XML inválido em '%1' (linha %2): %3")
                           .arg(part)
                           .arg(xml.lineNumber())
                           .arg(xml.errorString()));
}

// Reads the next token, refusing any DTD: packages never carry one, and entity
// declarations are the way to make a parser expand text without bound.
QXmlStreamReader::TokenType next_token(QXmlStreamReader& xml, const QString& part) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::DTD)
        throw AppError(
            QStringLiteral("'%1' contém uma declaração DTD, que não é permitida").arg(part));
    fail_on_xml_error(xml, part);
    return token;
}

// The main document's part name, from the package relationships.
QString main_part_name(QuaZip& zip, const Limits& limits) {
    const QByteArray rels = read_part(zip, QStringLiteral("_rels/.rels"), limits);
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
    throw AppError(QStringLiteral("o pacote não indica um documento principal"));
}

// Walks document.xml once. Paragraph texts go out in order as they close; body-level
// tables are kept aside and come after all paragraphs.
class DocumentWalker {
public:
    DocumentWalker(const QByteArray& data, QString part) : xml_(data), part_(std::move(part)) {}

    QString run() {
        bool found_body = false;
        while (next() != QXmlStreamReader::EndDocument) {
            if (xml_.isStartElement() && is_w(u"body")) {
                found_body = true;
                read_block_container(pieces_, tables_);
            }
        }
        if (!found_body)
            throw AppError(QStringLiteral("'%1' não é um documento do Word (corpo não "
                                          "encontrado)")
                               .arg(part_));
        return (pieces_ + tables_).join(QLatin1Char('\n'));
    }

private:
    QXmlStreamReader::TokenType next() { return next_token(xml_, part_); }

    bool is_w(QStringView local) const {
        return xml_.name() == local &&
               (xml_.namespaceUri() == transitional_ns || xml_.namespaceUri() == strict_ns);
    }

    void skip_element() {
        int depth = 1;
        while (depth > 0) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token == QXmlStreamReader::EndDocument)
                return;
        }
    }

    // Advances to the next child element of the current one; false at the current one's end.
    bool next_child() {
        while (true) {
            const auto token = next();
            if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::EndDocument)
                return false;
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
    }

    // Content controls and custom XML wrap block content that counts as if it stood in place.
    bool is_block_wrapper() const {
        return is_w(u"sdt") || is_w(u"sdtContent") || is_w(u"customXml");
    }

    // Reads block children (paragraphs, tables, wrappers) until the current element ends.
    // Paragraph texts are appended to paragraphs; each table's cell texts to tables.
    void read_block_container(QStringList& paragraphs, QStringList& tables) {
        while (next_child()) {
            if (is_w(u"p"))
                paragraphs << read_paragraph();
            else if (is_w(u"tbl"))
                read_table(tables);
            else if (is_block_wrapper())
                read_block_container(paragraphs, tables);
            else
                skip_element();
        }
    }

    void read_table(QStringList& out) {
        while (next_child()) {
            if (is_w(u"tr") || is_block_wrapper())
                read_table(out); // rows, and wrappers around rows or cells
            else if (is_w(u"tc"))
                read_cell(out);
            else
                skip_element();
        }
    }

    void read_cell(QStringList& out) {
        QStringList paragraphs;
        QStringList nested_tables; // a cell's own text is its paragraphs only
        bool continues_merge = false;
        while (next_child()) {
            if (is_w(u"tcPr")) {
                continues_merge = read_cell_properties();
            } else if (is_w(u"p")) {
                paragraphs << read_paragraph();
            } else if (is_w(u"tbl")) {
                QStringList ignored;
                read_table(ignored);
            } else if (is_block_wrapper()) {
                read_block_container(paragraphs, nested_tables);
            } else {
                skip_element();
            }
        }
        // The lower parts of a vertically merged cell repeat nothing: the cell counts once.
        if (!continues_merge)
            out << paragraphs.join(QLatin1Char('\n'));
    }

    // True when the cell continues a vertical merge (w:vMerge without val="restart").
    bool read_cell_properties() {
        bool continues = false;
        while (next_child()) {
            if (is_w(u"vMerge")) {
                const auto attrs = xml_.attributes();
                QStringView val;
                for (const auto& attr : attrs)
                    if (attr.name() == u"val")
                        val = attr.value();
                continues = val.isEmpty() || val == u"continue";
            }
            skip_element();
        }
        return continues;
    }

    QString read_paragraph() {
        QString text;
        int depth = 1;
        while (depth > 0) {
            const auto token = next();
            if (token == QXmlStreamReader::EndDocument)
                break;
            if (token == QXmlStreamReader::EndElement) {
                --depth;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (is_w(u"t")) {
                text += xml_.readElementText(QXmlStreamReader::IncludeChildElements);
                fail_on_xml_error(xml_, part_);
            } else if (is_w(u"tab")) {
                text += QLatin1Char('\t');
                skip_element();
            } else if (is_w(u"br") || is_w(u"cr")) {
                text += QLatin1Char('\n');
                skip_element();
            } else if (is_w(u"noBreakHyphen")) {
                text += QChar(0x2011);
                skip_element();
            } else if (is_skipped_in_paragraph()) {
                skip_element();
            } else {
                ++depth; // runs, hyperlinks, smart tags, fields, insertions, content controls
            }
        }
        return text;
    }

    // Properties (their w:tab are tab stops), deleted and moved-away text, field codes,
    // text boxes and the duplicate fallback of alternate content.
    bool is_skipped_in_paragraph() const {
        if (is_w(u"pPr") || is_w(u"rPr") || is_w(u"del") || is_w(u"moveFrom") || is_w(u"delText") ||
            is_w(u"instrText") || is_w(u"delInstrText") || is_w(u"txbxContent") ||
            is_w(u"footnoteReference") || is_w(u"endnoteReference"))
            return true;
        return xml_.namespaceUri() == markup_compat_ns && xml_.name() == u"Fallback";
    }

    QXmlStreamReader xml_;
    QString part_;
    QStringList pieces_;
    QStringList tables_;
};

} // namespace

QString read_text(const QString& path, const Limits& limits) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        throw AppError(zip_error_text(zip.getZipError()));
    const QString part = main_part_name(zip, limits);
    const QByteArray document = read_part(zip, part, limits);
    zip.close();
    if (document.isEmpty())
        throw AppError(
            QStringLiteral("documento principal '%1' não encontrado no pacote").arg(part));
    return DocumentWalker(document, part).run();
}

} // namespace DocxReader
