#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// Local date and time without zone, with microsecond precision, stored as
// "YYYY-MM-DD HH:MM:SS.ffffff". The fields are kept as read: no time-zone rule ever
// touches a stored value (a time in a daylight-saving gap stays what it says), and a
// QDateTime is built only when one is asked for.
class Timestamp {
public:
    Timestamp() = default;
    Timestamp(const QDateTime& local, int microsecond);

    static Timestamp now();
    // The local date and time as given (the time's milliseconds are dropped).
    static Timestamp of(QDate date, QTime time, int microsecond) {
        return Timestamp(date, time, microsecond);
    }
    // Accepts stored values with or without a fraction (1 to 6 digits); empty on anything else.
    static std::optional<Timestamp> from_text(QStringView text);
    // The same from stored bytes (UTF-8 or Latin-1: a valid value is ASCII).
    static std::optional<Timestamp> from_text(QLatin1StringView text);

    QString to_text() const;
    // "YYYY-MM-DD HH:MM:SS", the fraction dropped.
    QString to_text_seconds() const;
    QDateTime date_time() const { return QDateTime(date_, time_); }
    QDate date() const { return date_; }
    QTime time() const { return time_; }
    int microsecond() const { return microsecond_; }

    bool operator==(const Timestamp& other) const = default;

private:
    Timestamp(QDate date, QTime time, int microsecond);
    template <typename View> static std::optional<Timestamp> read(View text);

    QDate date_;
    QTime time_; // whole seconds; the fraction lives in microsecond_
    int microsecond_ = 0;
};
