#include "models/Timestamp.h"

#include <chrono>
#include <cstdio>
#include <optional>

Timestamp::Timestamp(const QDateTime& local, int microsecond)
    : Timestamp(local.date(), local.time(), microsecond) {}

Timestamp::Timestamp(QDate date, QTime time, int microsecond)
    : date_(date), time_(time.hour(), time.minute(), time.second()), microsecond_(microsecond) {}

Timestamp Timestamp::now() {
    using namespace std::chrono;
    const auto since_epoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    const qint64 usec = since_epoch.count();
    const qint64 msec = usec / 1000;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msec).toLocalTime();
    return Timestamp(local, static_cast<int>(usec % 1000000));
}

// "YYYY-MM-DD HH:MM:SS" with an optional ".f" to ".ffffff"; read by position, as this runs
// once per stored row. View is QStringView or QLatin1StringView.
template <typename View> std::optional<Timestamp> Timestamp::read(View text) {
    const View t = text.trimmed();
    auto at = [&t](qsizetype i) { return char16_t(t[i].unicode()); };
    auto number = [&](qsizetype from, qsizetype length, int& out) {
        out = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            if (i >= t.size() || at(i) < u'0' || at(i) > u'9')
                return false;
            out = out * 10 + (at(i) - u'0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    if (t.size() < 19 || at(4) != u'-' || at(7) != u'-' || (at(10) != u' ' && at(10) != u'T') ||
        at(13) != u':' || at(16) != u':' || !number(0, 4, year) || !number(5, 2, month) ||
        !number(8, 2, day) || !number(11, 2, hour) || !number(14, 2, minute) ||
        !number(17, 2, second))
        return std::nullopt;
    int microsecond = 0;
    if (t.size() > 19) {
        const qsizetype digits = t.size() - 20;
        if (at(19) != u'.' || digits < 1 || digits > 6 || !number(20, digits, microsecond))
            return std::nullopt;
        for (qsizetype i = digits; i < 6; ++i)
            microsecond *= 10;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return Timestamp(date, time, microsecond);
}

std::optional<Timestamp> Timestamp::from_text(QStringView text) {
    return read(text);
}

std::optional<Timestamp> Timestamp::from_text(QLatin1StringView text) {
    return read(text);
}

namespace {

// "YYYY-MM-DD HH:MM:SS", and ".ffffff" when asked: written digit by digit, for a value is
// written for every row stored.
QString formatted(QDate date, QTime time, std::optional<int> microsecond) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    char text[32];
    char* p = text;
    auto digits = [&p](int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            p[i] = char('0' + value % 10);
        p += count;
    };
    if (year < 0 || year > 9999) { // not a stored value; written as it is all the same
        p += std::snprintf(text, sizeof text, "%04d", year);
    } else {
        digits(year, 4);
    }
    *p++ = '-';
    digits(month, 2);
    *p++ = '-';
    digits(day, 2);
    *p++ = ' ';
    digits(time.hour(), 2);
    *p++ = ':';
    digits(time.minute(), 2);
    *p++ = ':';
    digits(time.second(), 2);
    if (microsecond) {
        *p++ = '.';
        digits(*microsecond, 6);
    }
    return QString::fromLatin1(text, qsizetype(p - text));
}

} // namespace

QString Timestamp::to_text_seconds() const {
    return formatted(date_, time_, std::nullopt);
}

QString Timestamp::to_text() const {
    return formatted(date_, time_, microsecond_);
}
