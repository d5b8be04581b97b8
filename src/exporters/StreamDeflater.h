#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

// Compresses data handed over piece by piece into one raw DEFLATE stream (as a ZIP entry
// holds it), on a worker thread while the caller goes on producing the next pieces. Each piece
// is compressed on its own and ends on a byte boundary, so the pieces' streams join into one
// (the way pigz splits its work); finish() helps with what is left and closes the stream.
class StreamDeflater {
public:
    struct Result {
        QByteArray bytes; // the raw DEFLATE stream
        quint32 crc = 0;  // CRC-32 of the data
        qint64 size = 0;  // bytes of data
    };

    // level: 1 (fastest) to 9 (smallest), as zlib takes it.
    explicit StreamDeflater(int level);
    ~StreamDeflater();
    StreamDeflater(const StreamDeflater&) = delete;
    StreamDeflater& operator=(const StreamDeflater&) = delete;

    void add(std::string piece);
    // Throws AppError when zlib fails (it only can for want of memory).
    Result finish();

    // Data small enough to need no second thread, compressed on this one.
    static Result compress_whole(std::string_view data, int level);

private:
    struct Piece;
    // Compresses queued pieces until none is left; on the worker, until told to stop.
    void work(bool until_stopped);

    const int level;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Piece>> pieces; // all of them, in order
    size_t next = 0;                           // the first not yet taken
    bool stopping = false;
    std::thread worker;
};
