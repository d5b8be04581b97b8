#include "exporters/StreamDeflater.h"

#include "common/AppError.h"

#include <zlib.h>

struct StreamDeflater::Piece {
    std::string data;
    qint64 size = 0;
    QByteArray compressed;
    quint32 crc = 0;
    bool ok = false;
    bool done = false;
};

namespace {

[[noreturn]] void compression_failed() {
    throw AppError(QStringLiteral("falha ao compactar o arquivo (memória insuficiente)."));
}

// An empty last block: it ends a stream of pieces.
constexpr char final_block[] = {'\x03', '\x00'};

// One piece as raw DEFLATE, ended by a sync flush: the next piece's blocks can follow it.
bool compress(std::string_view data, int level, QByteArray& out) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.resize(qsizetype(deflateBound(&stream, uLong(data.size())) + 16));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_SYNC_FLUSH);
    const bool ok = status == Z_OK && stream.avail_in == 0;
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return ok;
}

} // namespace

StreamDeflater::StreamDeflater(int level_) : level(level_), worker([this] { work(true); }) {}

StreamDeflater::~StreamDeflater() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void StreamDeflater::add(std::string data) {
    auto piece = std::make_shared<Piece>();
    piece->size = qint64(data.size());
    piece->data = std::move(data);
    {
        std::lock_guard lock(mutex);
        pieces.push_back(std::move(piece));
    }
    wake.notify_one();
}

void StreamDeflater::work(bool until_stopped) {
    for (;;) {
        std::shared_ptr<Piece> piece;
        {
            std::unique_lock lock(mutex);
            if (until_stopped)
                wake.wait(lock, [this] { return stopping || next < pieces.size(); });
            if (next >= pieces.size())
                return;
            piece = pieces[next++];
        }
        piece->crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(piece->data.data()),
                                   uInt(piece->data.size())));
        piece->ok = compress(piece->data, level, piece->compressed);
        piece->data = {}; // its memory back at once
        {
            std::lock_guard lock(mutex);
            piece->done = true;
        }
        wake.notify_all();
    }
}

StreamDeflater::Result StreamDeflater::finish() {
    work(false); // this thread takes what the worker has not
    std::unique_lock lock(mutex);
    wake.wait(lock, [this] {
        for (const auto& piece : pieces)
            if (!piece->done)
                return false;
        return true;
    });
    Result result;
    qsizetype total = 0;
    for (const auto& piece : pieces)
        total += piece->compressed.size();
    result.bytes.reserve(total + 2);
    uLong crc = 0;
    for (const auto& piece : pieces) {
        if (!piece->ok)
            compression_failed();
        result.bytes.append(piece->compressed);
        crc = crc32_combine(crc, piece->crc, z_off_t(piece->size));
        result.size += piece->size;
    }
    result.bytes.append(final_block, sizeof final_block);
    result.crc = quint32(crc);
    return result;
}

StreamDeflater::Result StreamDeflater::compress_whole(std::string_view data, int level) {
    Result result;
    if (!compress(data, level, result.bytes))
        compression_failed();
    result.bytes.append(final_block, sizeof final_block);
    result.crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size())));
    result.size = qint64(data.size());
    return result;
}
