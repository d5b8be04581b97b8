#include "support/DocxFactory.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace DocxFactory {

bool write_zip(const QString& path, const Parts& parts, bool stored) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto& [name, bytes] : parts) {
        QuaZipFile file(&zip);
        const bool opened =
            stored ? file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, 0, 0)
                   : file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        if (!opened || file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (file.getZipError() != UNZ_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

QByteArray package_rels(const QString& main_part) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
               "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats."
               "org/officeDocument/2006/relationships/officeDocument\" Target=\"%1\"/>"
               "</Relationships>")
        .arg(main_part)
        .toUtf8();
}

QByteArray document_xml(const QString& body_xml, const QString& ns) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<w:document xmlns:w=\"%1\" xmlns:mc=\"http://schemas.openxmlformats."
                          "org/markup-compatibility/2006\"><w:body>%2<w:sectPr/></w:body>"
                          "</w:document>")
        .arg(ns, body_xml)
        .toUtf8();
}

bool write_docx(const QString& path, const QString& body_xml) {
    return write_zip(path, {{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                            {QStringLiteral("_rels/.rels"), package_rels()},
                            {QStringLiteral("word/document.xml"), document_xml(body_xml)}});
}

QString p(const QString& text) {
    return QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>").arg(text);
}

} // namespace DocxFactory
