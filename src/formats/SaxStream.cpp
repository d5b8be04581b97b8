#include "formats/SaxStream.h"

#include "common/AppError.h"

#include <libxml/parserInternals.h>

#include <QCoreApplication>

struct SaxStream::Context {
    SaxHandler* handler;
    QString part;
    int max_depth;
    int depth = 0;
    xmlParserCtxtPtr parser = nullptr;
    std::optional<QString> failure;

    // No exception may cross the C parser: the first failure is kept and the parser stopped.
    template <typename Step> void guarded(Step step) {
        if (failure)
            return;
        try {
            step();
        } catch (const AppError& error) {
            failure = error.message();
            xmlStopParser(parser);
        }
    }
};

namespace {

SaxStream::Context& context_of(void* user) {
    return *static_cast<SaxStream::Context*>(user);
}

std::string_view view(const xmlChar* text) {
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

void on_start(void* user, const xmlChar* local, const xmlChar*, const xmlChar* uri, int,
              const xmlChar**, int attribute_count, int, const xmlChar** attributes) {
    auto& c = context_of(user);
    c.guarded([&] {
        if (++c.depth > c.max_depth)
            throw AppError(QCoreApplication::translate(
                               "SaxStream", "'%1' tem elementos aninhados em mais de %2 níveis")
                               .arg(c.part)
                               .arg(c.max_depth));
        c.handler->start_element(view(local), view(uri), attributes, attribute_count);
    });
}

void on_end(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto& c = context_of(user);
    c.guarded([&] {
        --c.depth;
        c.handler->end_element();
    });
}

void on_characters(void* user, const xmlChar* text, int length) {
    auto& c = context_of(user);
    c.guarded([&] { c.handler->characters(reinterpret_cast<const char*>(text), length); });
}

void on_internal_subset(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto& c = context_of(user);
    c.guarded([&] {
        throw AppError(QCoreApplication::translate(
                           "SaxStream", "'%1' contém uma declaração DTD, que não é permitida")
                           .arg(c.part));
    });
}

} // namespace

std::optional<std::string_view> SaxHandler::attribute(const xmlChar** attributes, int count,
                                                      std::string_view local) {
    for (int i = 0; i < count; ++i) {
        const xmlChar** a = attributes + 5 * i;
        if (view(a[0]) == local)
            return std::string_view(reinterpret_cast<const char*>(a[3]), size_t(a[4] - a[3]));
    }
    return std::nullopt;
}

SaxStream::SaxStream(SaxHandler& handler, QString part, int max_depth)
    : context_(std::make_unique<Context>(
          Context{&handler, std::move(part), max_depth, 0, nullptr, std::nullopt})) {
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = on_start;
    sax.endElementNs = on_end;
    sax.characters = on_characters;
    // The same callback for white space: libxml2 then skips its test of each run of text for
    // white space it could ignore, a test that in a stream with no tree never finds any.
    sax.ignorableWhitespace = on_characters;
    sax.cdataBlock = on_characters;
    sax.internalSubset = on_internal_subset;
    sax.serror = [](void*, xmlErrorPtr) {}; // read from the context instead of printed
    const QByteArray url = context_->part.toUtf8();
    parser_ = xmlCreatePushParserCtxt(&sax, context_.get(), nullptr, 0, url.constData());
    if (!parser_)
        throw AppError(
            QCoreApplication::translate("SaxStream", "memória insuficiente para ler '%1'")
                .arg(context_->part));
    context_->parser = parser_;
    xmlCtxtUseOptions(parser_, XML_PARSE_NONET | XML_PARSE_HUGE);
}

SaxStream::~SaxStream() {
    xmlFreeParserCtxt(parser_);
}

void SaxStream::feed(const char* bytes, qint64 length) {
    // libxml2 takes int lengths; the zip reader's chunks are far smaller, but a caller's
    // buffer need not be.
    while (length > 0) {
        const int n = int(std::min<qint64>(length, 1 << 20));
        check(xmlParseChunk(parser_, bytes, n, 0));
        bytes += n;
        length -= n;
    }
}

void SaxStream::finish() {
    check(xmlParseChunk(parser_, nullptr, 0, 1));
}

void SaxStream::check(int status) {
    if (context_->failure)
        throw AppError(*context_->failure);
    if (status != XML_ERR_OK) {
        const xmlError* error = xmlCtxtGetLastError(parser_);
        const QString reason =
            error && error->message
                ? QString::fromUtf8(error->message).trimmed()
                : QCoreApplication::translate("SaxStream", "erro %1").arg(status);
        throw AppError(
            QCoreApplication::translate("SaxStream", "XML inválido em '%1' (linha %2): %3")
                .arg(context_->part)
                .arg(error ? error->line : 0)
                .arg(reason));
    }
}
