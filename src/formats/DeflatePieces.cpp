#include "formats/DeflatePieces.h"

#include "common/AppError.h"

#include <algorithm>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <memory>
#include <zlib.h>

#include <QCoreApplication>

namespace DeflatePieces {

namespace {

[[noreturn]] void compression_failed() {
    throw AppError(QCoreApplication::translate(
        "DeflatePieces", "falha ao compactar o arquivo (memória insuficiente)."));
}

// An empty last block: it ends a stream of pieces.
constexpr char final_block[] = {'\x03', '\x00'};

} // namespace

// ISA-L's deflate writes the same format as zlib's several times faster: a large project's
// XML is compressed in a fraction of the time it takes to write it.
Deflated compress(std::string_view data, int level) {
    static constexpr size_t level_buffer_sizes[] = {ISAL_DEF_LVL0_DEFAULT, ISAL_DEF_LVL1_DEFAULT,
                                                    ISAL_DEF_LVL2_DEFAULT, ISAL_DEF_LVL3_DEFAULT};
    if (level < 0 || level > ISAL_DEF_MAX_LEVEL)
        compression_failed();
    auto stream = std::make_unique<isal_zstream>(); // large: its window and hash table
    isal_deflate_init(stream.get());
    std::vector<uint8_t> level_buffer(level_buffer_sizes[level]);
    stream->level = uint32_t(level);
    stream->level_buf = level_buffer.data();
    stream->level_buf_size = uint32_t(level_buffer.size());
    stream->flush = SYNC_FLUSH;
    stream->next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(data.data()));
    stream->avail_in = uint32_t(data.size());

    // Compressed into a buffer kept by the thread, then copied at its size: a piece's
    // compressed bytes are a ninth of its room at worst (stored blocks: the data, five bytes a
    // block, the flush's marker).
    thread_local std::vector<uint8_t> room;
    room.resize(std::max(room.size(), data.size() + data.size() / 1024 + 1024));
    for (;;) {
        stream->next_out = room.data() + stream->total_out;
        stream->avail_out = uint32_t(room.size() - stream->total_out);
        if (isal_deflate(stream.get()) != COMP_OK)
            compression_failed();
        // Done once all input is taken and the flush's marker is out.
        if (stream->avail_in == 0 && stream->avail_out > 0 &&
            stream->internal_state.state == ZSTATE_NEW_HDR)
            break;
        room.resize(room.size() * 2);
    }
    Deflated piece;
    piece.bytes =
        QByteArray(reinterpret_cast<const char*>(room.data()), qsizetype(stream->total_out));
    piece.crc =
        crc32_gzip_refl(0, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    piece.size = qint64(data.size());
    return piece;
}

Deflated join(const std::vector<Deflated>& pieces) {
    Deflated whole;
    qsizetype total = 0;
    for (const Deflated& piece : pieces)
        total += piece.bytes.size();
    whole.bytes.reserve(total + qsizetype(sizeof final_block));
    uLong crc = 0;
    for (const Deflated& piece : pieces) {
        whole.bytes.append(piece.bytes);
        crc = crc32_combine(crc, piece.crc, z_off_t(piece.size));
        whole.size += piece.size;
    }
    whole.bytes.append(final_block, sizeof final_block);
    whole.crc = quint32(crc);
    return whole;
}

QByteArrayView stream_end() {
    return QByteArrayView(final_block, qsizetype(sizeof final_block));
}

Deflated compress_whole(std::string_view data, int level) {
    return join({compress(data, level)});
}

} // namespace DeflatePieces
