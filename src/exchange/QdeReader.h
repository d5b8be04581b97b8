#pragma once

#include "exchange/QdeProject.h"

#include <QString>
#include <memory>

class SaxStream;

// Reads project.qde (namespace urn:QDA-XML:project:1.0) fed in pieces as it is inflated. What
// a Corvelo project cannot hold is counted and passed over; what is malformed — a missing or
// invalid GUID or position, a GUID used twice, a reference to a GUID the file does not have —
// is refused with an AppError naming the element. No DTD, no network, nesting bounded.
class QdeReader {
public:
    QdeReader();
    ~QdeReader();
    QdeReader(const QdeReader&) = delete;
    QdeReader& operator=(const QdeReader&) = delete;

    void feed(const char* bytes, qint64 length);
    // Ends the document and checks its references.
    Qde::Project finish();

    // The whole file at once.
    static Qde::Project read(const QByteArray& xml);

    // Elements nested deeper than this are refused (code trees are a few levels deep).
    static constexpr int max_depth = 1000;

    class Walker;

private:
    std::unique_ptr<Walker> walker_;
    std::unique_ptr<SaxStream> stream_;
};
