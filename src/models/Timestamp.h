#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Local date and time without zone, with microsecond precision, stored as
// "YYYY-MM-DD HH:MM:SS.ffffff". QDateTime alone keeps only milliseconds, so the
// microseconds below the millisecond are carried next to it.
class Timestamp {
public:
    Timestamp() = default;
    Timestamp(const QDateTime& local, int microsecond);

    static Timestamp now();
    // Accepts stored values with or without a fraction (1 to 6 digits); empty on anything else.
    static std::optional<Timestamp> from_text(const QString& text);

    QString to_text() const;
    QDateTime date_time() const { return date_time_; }
    int microsecond() const { return microsecond_; }

    bool operator==(const Timestamp& other) const = default;

private:
    QDateTime date_time_; // seconds resolution; the fraction lives in microsecond_
    int microsecond_ = 0;
};
