#pragma once

#include <QByteArray>
#include <string_view>

// A whole buffer compressed as one raw DEFLATE stream (libdeflate), with what a ZIP entry
// written raw needs besides: the CRC-32 and the size of the data.
struct Deflated {
    QByteArray bytes;
    quint32 crc = 0;
    qint64 size = 0;
};

// level: 1 (fastest) to 12 (smallest). Throws AppError when memory runs out.
Deflated deflate_whole(std::string_view data, int level);
