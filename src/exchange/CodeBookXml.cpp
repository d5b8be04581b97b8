#include "exchange/CodeBookXml.h"

#include "formats/XmlOut.h"

#include <QSet>

namespace CodeBookXml {

QUuid name_space_of(const Projeto& projeto) {
    return QUuid::createUuidV5(
        QUuid(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8")),
        QStringLiteral("corvelo:%1|%2|%3")
            .arg(projeto.id)
            .arg(projeto.nome, projeto.data_criacao ? projeto.data_criacao->to_text() : QString()));
}

int write(XmlOut& xml, StableGuids& ids, const QList<CodeGroup>& groups, const Root& root) {
    int codes = 0;
    QHash<QString, int> uses; // folded name -> how many codes bear it
    for (const CodeGroup& g : groups) {
        uses[g.name.toCaseFolded()] += 1;
        for (const QString& v : g.values)
            uses[v.toCaseFolded()] += 1;
    }
    // A repeated name takes its group's name; one still repeated (values differing only in
    // case within a group) takes a number as well.
    QSet<QString> taken;
    for (const CodeGroup& g : groups)
        taken.insert(g.name.toCaseFolded());
    auto unique_name = [&](const CodeGroup& g, const QString& value) {
        QString name = uses.value(value.toCaseFolded()) > 1
                           ? QStringLiteral("%1 (%2)").arg(value, g.name)
                           : value;
        for (int n = 2; taken.contains(name.toCaseFolded()); ++n)
            name = QStringLiteral("%1 (%2 %3)").arg(value, g.name).arg(n);
        taken.insert(name.toCaseFolded());
        return name;
    };

    xml.start("CodeBook");
    if (!root.xmlns.empty()) {
        xml.ascii_attribute("xmlns", root.xmlns);
        xml.attribute("origin", root.origin);
    }
    xml.start("Codes");
    for (const CodeGroup& g : groups) {
        const std::string color = g.color.toStdString();
        xml.start("Code");
        xml.ascii_attribute("guid", StableGuids::view(ids.of("grupo", g.name)));
        xml.attribute("name", g.name);
        xml.ascii_attribute("isCodable", "false");
        xml.ascii_attribute("color", color);
        const std::string group_kind = g.name.toStdString();
        for (const QString& value : g.values) {
            const StableGuids::Text code = ids.of(group_kind, value);
            xml.start("Code");
            xml.ascii_attribute("guid", StableGuids::view(code));
            xml.attribute("name", unique_name(g, value));
            xml.ascii_attribute("isCodable", "true");
            xml.ascii_attribute("color", color);
            if (const auto definition = g.definitions.constFind(value);
                definition != g.definitions.constEnd() && !definition->isEmpty()) {
                xml.text_element("Description", *definition);
            }
            xml.end();
            ++codes;
        }
        xml.end();
    }
    xml.end();
    xml.end();
    return codes;
}

} // namespace CodeBookXml
