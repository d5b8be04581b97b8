#include "formats/SaxRelay.h"

#include "common/AppError.h"
#include "common/BoundedQueue.h"
#include "formats/SaxStream.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>

namespace SaxRelay {
namespace {

// A batch is sent once it holds this much; a few are in flight at most.
constexpr size_t batch_bytes = 256 * 1024;
constexpr size_t batches_in_flight = 8;

// A batch is a run of events: a kind byte, then lengths (32 bits) and texts (each followed by
// a NUL, as libxml2's attribute names are read up to one).
enum Event : char { Start = 'S', End = 'E', Characters = 'C' };

// Writes the events into batches, on the parsing thread.
class Recorder : public SaxHandler {
public:
    using Put = std::function<bool(std::string)>;
    explicit Recorder(const Put& put) : put_(put) { batch_.reserve(batch_bytes + 4096); }

    void start_element(std::string_view local, std::string_view ns, const xmlChar** attributes,
                       int count) override {
        batch_.push_back(Start);
        put_text(local);
        put_text(ns);
        put_length(size_t(count));
        for (int i = 0; i < count; ++i) {
            const xmlChar** a = attributes + 5 * i;
            put_text(reinterpret_cast<const char*>(a[0]));
            put_text(std::string_view(reinterpret_cast<const char*>(a[3]), size_t(a[4] - a[3])));
        }
        send_when_full();
    }
    void end_element() override {
        batch_.push_back(End);
        send_when_full();
    }
    void characters(const char* text, int length) override {
        batch_.push_back(Characters);
        put_text(std::string_view(text, size_t(length)));
        send_when_full();
    }

    // Sends what is written so far; throws AppError when nobody listens any more.
    void send() {
        if (batch_.empty())
            return;
        std::string full;
        full.reserve(batch_bytes + 4096);
        full.swap(batch_);
        if (!put_(std::move(full)))
            throw AppError(QCoreApplication::translate("SaxRelay", "leitura interrompida"));
    }

private:
    void put_length(size_t length) {
        const auto value = std::uint32_t(length);
        batch_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put_text(std::string_view text) {
        put_length(text.size());
        batch_.append(text);
        batch_.push_back('\0');
    }
    void send_when_full() {
        if (batch_.size() >= batch_bytes)
            send();
    }

    const Put& put_;
    std::string batch_;
};

// Reads one batch back into the handler's calls, on the handler's thread.
class Replay {
public:
    Replay(const std::string& batch, std::vector<const xmlChar*>& attributes)
        : batch_(batch), attributes_(attributes) {}

    void into(SaxHandler& handler) {
        while (at_ < batch_.size()) {
            switch (batch_[at_++]) {
            case Start: {
                const std::string_view local = text(), ns = text();
                const std::uint32_t count = length();
                attributes_.assign(size_t(count) * 5, nullptr);
                for (std::uint32_t i = 0; i < count; ++i) {
                    const std::string_view name = text(), value = text();
                    attributes_[5 * i] = bytes(name.data());
                    attributes_[5 * i + 3] = bytes(value.data());
                    attributes_[5 * i + 4] = bytes(value.data() + value.size());
                }
                handler.start_element(local, ns, attributes_.data(), int(count));
                break;
            }
            case End:
                handler.end_element();
                break;
            case Characters: {
                const std::string_view characters = text();
                handler.characters(characters.data(), int(characters.size()));
                break;
            }
            default:
                throw AppError(
                    QCoreApplication::translate("SaxRelay", "evento de leitura desconhecido"));
            }
        }
    }

private:
    static const xmlChar* bytes(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
    std::uint32_t length() {
        std::uint32_t value;
        std::memcpy(&value, batch_.data() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    std::string_view text() {
        const std::uint32_t size = length();
        const std::string_view text(batch_.data() + at_, size);
        at_ += size + 1;
        return text;
    }

    const std::string& batch_;
    std::vector<const xmlChar*>& attributes_;
    size_t at_ = 0;
};

} // namespace

void parse(SaxHandler& handler, const QString& part, int max_depth, const Produce& produce) {
    std::vector<const xmlChar*> attributes;
    pipe_through_thread<std::string>(
        batches_in_flight,
        [&](const Recorder::Put& put) {
            Recorder recorder(put);
            std::exception_ptr failure;
            try {
                SaxStream stream(recorder, part, max_depth);
                produce(
                    [&stream](const char* bytes, qint64 length) { stream.feed(bytes, length); });
                stream.finish();
            } catch (...) {
                failure = std::current_exception();
            }
            // The events before a failure go first: the handler may fail earlier in the
            // document.
            recorder.send();
            if (failure)
                std::rethrow_exception(failure);
        },
        [&](std::string batch) { Replay(batch, attributes).into(handler); });
}

} // namespace SaxRelay
