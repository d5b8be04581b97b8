#include "formats/ZipPackage.h"

#include "common/AppError.h"
#include "common/BoundedQueue.h"
#include "common/FileOps.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <vector>
#include <zlib.h>

namespace {

QString over_limit_text(const QString& name, qint64 limit) {
    return QCoreApplication::translate("ZipPackage",
                                       "a parte '%1' excede o limite de %2 MB descompactados")
        .arg(name)
        .arg(limit / (1024 * 1024));
}

} // namespace

ZipPackage::ZipPackage(const QString& path, QString format, int max_entries)
    : format_(std::move(format)) {
    // Opened by us, so that a FIFO or device is refused before the archive reader could block.
    if (!file_.open(FileOps::open_regular_file(path), QIODevice::ReadOnly,
                    QFileDevice::AutoCloseHandle))
        throw AppError(file_.errorString());
    zip_ = std::make_unique<QuaZip>(&file_);
    if (!zip_->open(QuaZip::mdUnzip))
        throw AppError(error_text(zip_->getZipError()));
    if (zip_->getEntriesCount() > max_entries)
        throw AppError(QCoreApplication::translate("ZipPackage", "o pacote tem mais de %1 partes")
                           .arg(max_entries));
}

ZipPackage::~ZipPackage() {
    if (zip_ && zip_->isOpen())
        zip_->close();
}

QString ZipPackage::error_text(int code) const {
    if (code == -1000 || code == UNZ_BADZIPFILE)
        return QCoreApplication::translate(
                   "ZipPackage", "o arquivo não é um pacote %1 válido (arquivo ZIP ausente, "
                                 "vazio, truncado ou corrompido)")
            .arg(format_);
    if (code == UNZ_CRCERROR)
        return QCoreApplication::translate("ZipPackage",
                                           "o arquivo está corrompido (falha na verificação CRC)");
    if (code == UNZ_ERRNO)
        return QCoreApplication::translate("ZipPackage", "erro de leitura do arquivo");
    return QCoreApplication::translate("ZipPackage", "erro ao descompactar o arquivo (código %1)")
        .arg(code);
}

bool ZipPackage::stream_part(const QString& name, qint64 limit,
                             const std::function<void(const char*, qint64)>& sink) {
    if (!zip_->setCurrentFile(name, QuaZip::csInsensitive))
        return false;
    QuaZipFileInfo64 info;
    if (!zip_->getCurrentFileInfo(&info))
        throw AppError(error_text(zip_->getZipError()));
    if (qint64(info.uncompressedSize) > limit)
        throw AppError(over_limit_text(name, limit));
    const bool encrypted = info.flags & 1;
    if (encrypted || (info.method != 0 && info.method != Z_DEFLATED))
        throw AppError(error_text(UNZ_BADZIPFILE));
    // The stored bytes as they are, inflated here by ISA-L (several times zlib's pace), the
    // CRC taken as they come out.
    QuaZipFile part(zip_.get());
    int method = 0, level = 0;
    if (!part.open(QIODevice::ReadOnly, &method, &level, true))
        throw AppError(error_text(part.getZipError()));
    const auto close = qScopeGuard([&part] { part.close(); });
    const bool deflated = method == Z_DEFLATED;
    inflate_state state;
    isal_inflate_init(&state);
    state.crc_flag = ISAL_GZIP_NO_HDR; // the zip's CRC-32, with no gzip header to read
    constexpr qint64 chunk = 256 * 1024;
    std::vector<char> in(chunk), out(chunk);
    qint64 total = 0;
    quint32 crc = 0;
    bool finished = !deflated && info.compressedSize == 0;
    const auto hand_on = [&](const char* bytes, qint64 n) {
        total += n;
        if (total > limit)
            throw AppError(over_limit_text(name, limit));
        sink(bytes, n);
    };
    while (true) {
        const qint64 n = part.read(in.data(), chunk);
        if (n < 0) {
            const int code = part.getZipError();
            throw AppError(error_text(code == UNZ_OK ? UNZ_BADZIPFILE : code));
        }
        if (n == 0)
            break;
        if (!deflated) {
            crc =
                crc32_gzip_refl(crc, reinterpret_cast<const unsigned char*>(in.data()), quint64(n));
            hand_on(in.data(), n);
            continue;
        }
        state.next_in = reinterpret_cast<uint8_t*>(in.data());
        state.avail_in = quint32(n);
        do {
            state.next_out = reinterpret_cast<uint8_t*>(out.data());
            state.avail_out = quint32(chunk);
            if (isal_inflate(&state) < 0)
                throw AppError(error_text(UNZ_BADZIPFILE));
            if (const qint64 made = chunk - qint64(state.avail_out); made > 0)
                hand_on(out.data(), made);
            finished = state.block_state == ISAL_BLOCK_FINISH;
        } while (!finished && (state.avail_in > 0 || state.avail_out == 0));
        if (finished) // what may follow the end of the stream is not the part's
            break;
    }
    if (deflated) {
        finished = finished || (total == 0 && info.compressedSize == 0);
        crc = state.crc;
    }
    if ((deflated && !finished) || total != qint64(info.uncompressedSize))
        throw AppError(error_text(UNZ_BADZIPFILE));
    if (crc != info.crc)
        throw AppError(error_text(UNZ_CRCERROR));
    return true;
}

bool ZipPackage::stream_part_ahead(const QString& name, qint64 limit,
                                   const std::function<void(const char*, qint64)>& sink) {
    // A few chunks ahead at most: the reader's pace bounds the memory held.
    constexpr size_t chunks_ahead = 8;
    struct Stopped {}; // the reader failed: nothing more to inflate
    bool found = false;
    pipe_through_thread<QByteArray>(
        chunks_ahead,
        [&](const auto& put) {
            found = stream_part(name, limit, [&put](const char* data, qint64 size) {
                if (!put(QByteArray(data, size)))
                    throw Stopped{};
            });
        },
        [&sink](QByteArray chunk) { sink(chunk.constData(), chunk.size()); });
    return found;
}

QByteArray ZipPackage::read_part(const QString& name, qint64 limit) {
    QByteArray data;
    stream_part(name, limit, [&data](const char* bytes, qint64 n) { data.append(bytes, n); });
    return data;
}
