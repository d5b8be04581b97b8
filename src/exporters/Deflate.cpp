#include "exporters/Deflate.h"

#include "common/AppError.h"

#include <libdeflate.h>
#include <memory>

Deflated deflate_whole(std::string_view data, int level) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), &libdeflate_free_compressor);
    if (!compressor)
        throw AppError(QStringLiteral("memória insuficiente para compactar o arquivo."));
    Deflated out;
    out.size = qint64(data.size());
    out.crc = libdeflate_crc32(0, data.data(), data.size());
    out.bytes.resize(qsizetype(libdeflate_deflate_compress_bound(compressor.get(), data.size())));
    const size_t written = libdeflate_deflate_compress(compressor.get(), data.data(), data.size(),
                                                       out.bytes.data(), size_t(out.bytes.size()));
    if (written == 0 && !data.empty())
        throw AppError(QStringLiteral("falha ao compactar o arquivo."));
    out.bytes.resize(qsizetype(written));
    return out;
}
