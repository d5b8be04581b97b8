#pragma once

#include "models/Timestamp.h"

#include <QHash>
#include <QStringView>
#include <QTimeZone>
#include <optional>

// Times of an exchange file (xsd:dateTime: "2024-05-01T13:45:00Z", with a fraction, an offset
// or no zone at all) as the local, zone-less times the database stores. A time without a zone
// is taken as written. The offset of the local zone is looked up once per hour that has no
// change of offset within it: a file holds a time or two for each of its selections.
class ExchangeTime {
public:
    // Nothing for an empty or malformed text.
    std::optional<Timestamp> local(QStringView text);

private:
    std::optional<int> steady_offset(const QDateTime& utc_hour) const;

    const QTimeZone zone = QTimeZone::systemTimeZone();
    QHash<std::pair<qint64, int>, std::optional<int>> offset_of_hour; // by UTC day and hour
};
