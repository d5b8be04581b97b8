#pragma once

#include "models/Timestamp.h"

#include <QVariant>
#include <optional>

// Conversions between nullable columns and std::optional fields.
namespace SqlValues {

inline QVariant to_sql(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}
inline QVariant to_sql(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}
inline QVariant to_sql(const std::optional<Timestamp>& value) {
    return value ? QVariant(value->to_text()) : QVariant();
}

inline std::optional<QString> opt_text(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}
inline std::optional<qint64> opt_int(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}
inline std::optional<Timestamp> opt_time(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    return Timestamp::from_text(value.toString());
}

} // namespace SqlValues
