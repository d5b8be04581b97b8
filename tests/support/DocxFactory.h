#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Builds small DOCX packages for tests.
namespace DocxFactory {

using Parts = QList<QPair<QString, QByteArray>>;

// Writes a zip with the given parts (name, bytes). stored = no compression.
bool write_zip(const QString& path, const Parts& parts, bool stored = false);

// A package whose main part is document.xml with this body content (transitional namespace).
bool write_docx(const QString& path, const QString& body_xml);

// The standard package relationships pointing at the given main part name.
QByteArray package_rels(const QString& main_part = QStringLiteral("word/document.xml"));
QByteArray document_xml(const QString& body_xml,
                        const QString& ns = QStringLiteral(
                            "http://schemas.openxmlformats.org/wordprocessingml/2006/main"));

// A plain paragraph element.
QString p(const QString& text);

} // namespace DocxFactory
