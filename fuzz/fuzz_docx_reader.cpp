// libFuzzer target: any bytes as a DOCX package. The reader may refuse them with AppError;
// it must never crash, hang or read out of bounds.
#include "common/AppError.h"
#include "importers/DocxReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("entrada.docx"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    DocxReader::Limits limits;
    limits.max_part_bytes = 16LL * 1024 * 1024; // keeps each run short; the logic is the same
    try {
        DocxReader::read_text(path, limits);
    } catch (const AppError&) {
    }
    return 0;
}
