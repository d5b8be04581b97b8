// libFuzzer target: any bytes as a plain-text transcript. Decoding must never crash, and a
// result must be free of CR (line ends are normalised).
#include "importers/TextDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text =
        TextDecoder::decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (text && text->contains(QLatin1Char('\r')))
        std::abort();
    return 0;
}
