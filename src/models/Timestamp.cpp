#include "models/Timestamp.h"

#include <QRegularExpression>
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
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,6}))?$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString fraction = match.captured(7).leftJustified(6, QLatin1Char('0'));
    return Timestamp(QDateTime(date, time), fraction.toInt());
}

QString Timestamp::to_text() const {
    return date_time_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('.') +
           QStringLiteral("%1").arg(microsecond_, 6, 10, QLatin1Char('0'));
}
