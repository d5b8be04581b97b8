// libFuzzer target: any bytes as an ODT package, and the same bytes as a flat ODT (which
// reaches the content walker with the mutated XML itself). The reader may refuse them with
// AppError; it must never crash, hang or read out of bounds.
#include "common/AppError.h"
#include "importers/OdtReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

bool write(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    OdtReader::Limits limits;
    limits.max_part_bytes = 16LL * 1024 * 1024; // keeps each run short; the logic is the same
    const QString package = dir.filePath(QStringLiteral("entrada.odt"));
    const QString flat = dir.filePath(QStringLiteral("entrada.fodt"));
    if (!write(package, data, size) || !write(flat, data, size))
        return 0;
    try {
        OdtReader::read_text(package, limits);
    } catch (const AppError&) {
    }
    try {
        OdtReader::read_flat_text(flat, limits);
    } catch (const AppError&) {
    }
    return 0;
}
