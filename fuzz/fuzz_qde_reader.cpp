// libFuzzer target: any bytes as the project.qde of an exchange file, read, its references
// checked, and — when it is taken — its selections made evocations under the file's own
// mapping (or one that marks the top-level codes as categories and spatialities in turn) over
// a short text. Malformed files may be refused with AppError; nothing may crash, hang or read
// out of bounds.
#include "common/AppError.h"
#include "exchange/CodeMapping.h"
#include "exchange/QdeReader.h"
#include "exchange/SelectionPlan.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Qde::Project project = QdeReader::read(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
        std::optional<CodeMapping> mapping = CodeMapping::by_corvelo_groups(project);
        if (!mapping) {
            mapping.emplace();
            bool category = true;
            for (const Qde::Code& code : project.codes)
                if (code.parent < 0) {
                    mapping->set_role(code.guid, category ? CodeMapping::Role::Categoria
                                                          : CodeMapping::Role::Espacialidade);
                    category = !category;
                }
        }
        const QString text = QString::fromUtf8("Eu não passo na praça 🚌 escura depois das seis.");
        SelectionPlan::Planner planner(project, *mapping);
        for (int i = 0; i < project.sources.size(); ++i)
            planner.source(i, text);
        (void)mapping->to_json(project);
    } catch (const AppError&) {
    }
    return 0;
}
