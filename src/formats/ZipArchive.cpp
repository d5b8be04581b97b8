#include "formats/ZipArchive.h"

#include "common/AppError.h"
#include "common/SafeFile.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>

#include <QCoreApplication>

namespace ZipArchive {

void write(const QString& path, const QList<Entry>& entries, const QDateTime& entry_time) {
    SafeFile file(path);
    file.open_for_writing();
    QuaZip zip(&file);
    if (!zip.open(QuaZip::mdCreate))
        throw AppError(QCoreApplication::translate(
                           "ZipArchive", "não foi possível criar o arquivo ZIP (código %1)")
                           .arg(zip.getZipError()));
    for (const Entry& e : entries) {
        QuaZipFile entry(&zip);
        QuaZipNewInfo info(e.name);
        info.dateTime = entry_time;
        // Read and write for the owner, read for all: without it, unzip makes unreadable files.
        info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
        info.uncompressedSize = static_cast<quint64>(e.data.size);
        const bool opened = e.stored ? entry.open(QIODevice::WriteOnly, info, nullptr, 0, 0, 0)
                                     : entry.open(QIODevice::WriteOnly, info, nullptr, e.data.crc,
                                                  Z_DEFLATED, 1, true);
        bool written = opened;
        if (written && e.chunks)
            e.chunks([&](QByteArrayView chunk) {
                written = written && entry.write(chunk.data(), chunk.size()) == chunk.size();
                return written;
            });
        else if (written)
            written = entry.write(e.data.bytes) == e.data.bytes.size();
        if (written)
            entry.close();
        if (!written || entry.getZipError() != UNZ_OK)
            file.abandon(
                QCoreApplication::translate("ZipArchive", "falha ao gravar '%1' no arquivo")
                    .arg(e.name));
    }
    zip.close();
    if (zip.getZipError() != UNZ_OK)
        file.abandon(QCoreApplication::translate("ZipArchive", "falha ao fechar o arquivo ZIP"));
    file.commit();
}

} // namespace ZipArchive
