#include "models/Timestamp.h"

#include <chrono>

Timestamp::Timestamp(const QDateTime& local, int microsecond)
    : date_time_(local), microsecond_(microsecond) {
    QTime t = date_time_.time();
    date_time_.setTime(QTime(t.hour(), t.minute(), t.second()));
}

Timestamp Timestamp::now() {
    using namespace std::chrono;
    const auto since_epoch = duration_cast<microseconds>(system_clock::now().time_since_epoch());
    const qint64 usec = since_epoch.count();
    const qint64 msec = usec / 1000;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msec).toLocalTime();
    return Timestamp(local, static_cast<int>(usec % 1000000));
}

std::optional<Timestamp> Timestamp::from_text(const QString& text) {
    // "YYYY-MM-DD HH:MM:SS" with an optional ".f" to ".ffffff"; read by position, as this runs
    // once per stored row.
    const QStringView t = QStringView(text).trimmed();
    auto number = [&t](qsizetype at, qsizetype length, int& out) {
        out = 0;
        for (qsizetype i = at; i < at + length; ++i) {
            if (i >= t.size() || !t[i].isDigit())
                return false;
            out = out * 10 + t[i].digitValue();
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    if (t.size() < 19 || t[4] != u'-' || t[7] != u'-' || (t[10] != u' ' && t[10] != u'T') ||
        t[13] != u':' || t[16] != u':' || !number(0, 4, year) || !number(5, 2, month) ||
        !number(8, 2, day) || !number(11, 2, hour) || !number(14, 2, minute) ||
        !number(17, 2, second))
        return std::nullopt;
    int microsecond = 0;
    if (t.size() > 19) {
        const qsizetype digits = t.size() - 20;
        if (t[19] != u'.' || digits < 1 || digits > 6 || !number(20, digits, microsecond))
            return std::nullopt;
        for (qsizetype i = digits; i < 6; ++i)
            microsecond *= 10;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return Timestamp(QDateTime(date, time), microsecond);
}

QString Timestamp::to_text() const {
    return date_time_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('.') +
           QStringLiteral("%1").arg(microsecond_, 6, 10, QLatin1Char('0'));
}
