#pragma once

#include "exchange/StableGuids.h"
#include "models/Projeto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <string_view>

class XmlOut;

// The code book as the REFI-QDA files carry it, shared by the project export (.qdpx) and the
// codebook exchange (.qdc): Corvelo's codes under group codes, with GUIDs made in the project's
// own name space, so that a code has the same GUID in both files and at every export.
namespace CodeBookXml {

struct CodeGroup {
    QString name;
    QString color;
    QStringList values;                       // code names as stored, in code-point order
    QHash<QString, QString> definitions = {}; // by code name: written as the code's Description
};

// The GUIDs of a project are made in a name space of its own, the same at every export.
QUuid name_space_of(const Projeto& projeto);

// Writes <CodeBook><Codes>...</Codes></CodeBook>: the groups (not codable) and their codes,
// names unique across the whole book whatever the case. Returns how many codes it wrote. A
// codebook file's root (.qdc) names its namespace and origin; inside a project it has neither.
struct Root {
    std::string_view xmlns;
    QString origin;
};
int write(XmlOut& xml, StableGuids& ids, const QList<CodeGroup>& groups, const Root& root = {});

} // namespace CodeBookXml
