#include "platform/services/zlviso8601.h"

#include "platform/services/zlvdateformat.h"
#include "platform/services/zlvtextreader.h"

namespace {
// A four-digit year or a signed six-digit one ("+002024"), then "-" between the fields or not
// ("2024-05-31", "20240531").
std::optional<QDate> readDate(ZlvTextReader &in) {
    int sign = 0;
    if (in.accept(u'+'))
        sign = 1;
    else if (in.accept(u'-'))
        sign = -1;
    auto year = in.digits(sign == 0 ? 4 : 6);
    if (!year)
        return std::nullopt;
    if (sign != 0)
        year = sign * *year;
    in.accept(u'-');
    const auto month = in.digits(2);
    if (!month)
        return std::nullopt;
    in.accept(u'-');
    const auto day = in.digits(2);
    if (!day)
        return std::nullopt;
    return ZlvTextReader::validDate(*year, *month, *day);
}

struct TimeOfDay {
    QTime time;
    int microsecond = 0;
};

// Hours, then optional minutes, seconds and a fraction; ":" between the fields or not.
std::optional<TimeOfDay> readTime(ZlvTextReader &in) {
    const auto hour = in.digits(2);
    if (!hour)
        return std::nullopt;
    int minute = 0;
    int second = 0;
    int fractionMicros = 0;
    if (in.accept(u':') || in.atDigit()) {
        const auto m = in.digits(2);
        if (!m)
            return std::nullopt;
        minute = *m;
        if (in.accept(u':') || in.atDigit()) {
            const auto s = in.digits(2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (in.accept(u'.') || in.accept(u',')) {
                if (!in.atDigit())
                    return std::nullopt;
                // Up to microseconds; finer digits are dropped.
                int scale = 100000;
                while (in.atDigit()) {
                    fractionMicros += *in.digits(1) * scale;
                    scale /= 10;
                }
            }
        }
    }
    const QTime time(*hour, minute, second, fractionMicros / 1000);
    if (!time.isValid())
        return std::nullopt;
    return TimeOfDay{time, fractionMicros % 1000};
}

// "Z", or a sign and hours with optional minutes ("+08", "+0800", "+08:00"); seconds east of UTC.
std::optional<int> readOffset(ZlvTextReader &in) {
    if (in.accept(u'Z') || in.accept(u'z'))
        return 0;
    int sign = 0;
    if (in.accept(u'+'))
        sign = 1;
    else if (in.accept(u'-') || in.accept(QChar(0x2212)))
        sign = -1;
    else
        return std::nullopt;
    const auto hours = in.digits(2);
    if (!hours || *hours > 23)
        return std::nullopt;
    int minutes = 0;
    if (!in.atEnd()) {
        in.accept(u':');
        const auto m = in.digits(2);
        if (!m || *m > 59)
            return std::nullopt;
        minutes = *m;
    }
    return sign * (*hours * 3600 + minutes * 60);
}

// The local date-time the wall clock shows. A time the clocks skipped (the hour a daylight-saving
// change jumps over) is read as the instant the clock shows as far past the end of the gap as the
// time lies past its start: 02:30 in a 02:00-03:00 gap is 03:30. That keeps every value readable
// and writable; without it the value would be an invalid date-time.
QDateTime localDateTime(const QDate &date, const QTime &time) {
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    // The offset in force before the gap: a day earlier, no other clock change is near.
    constexpr qint64 kDay = 24 * 3600 * 1000;
    const int before = QDateTime::fromMSecsSinceEpoch(wall - kDay, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wall - qint64(before) * 1000, Qt::LocalTime);
}

// Years the writer can write: four digits, or a sign and six.
constexpr int kLastYear = 999999;

bool writableYear(const QDateTime &value) {
    const int year = value.date().year();
    return year >= -kLastYear && year <= kLastYear;
}

std::optional<ZlvDateTime> held(QDateTime value, int microsecond, bool utc) {
    if (!value.isValid() || !writableYear(value))
        return std::nullopt;
    return ZlvDateTime{std::move(value), microsecond, utc};
}
} // namespace

// Whatever parse reads, write writes as a text that reads back equal: a local time the clocks
// skipped takes the time past the gap, and a year past six digits (once an offset is applied)
// is refused because it could not be written.
std::optional<ZlvDateTime> ZlvIso8601::parse(const QString &text) {
    ZlvTextReader in(text);
    const auto date = readDate(in);
    if (!date)
        return std::nullopt;
    if (in.atEnd())
        return held(localDateTime(*date, QTime(0, 0)), 0, false);
    if (!in.accept(u'T') && !in.accept(u't') && !in.accept(u' '))
        return std::nullopt;
    const auto time = readTime(in);
    if (!time)
        return std::nullopt;
    if (in.atEnd())
        return held(localDateTime(*date, time->time), time->microsecond, false);
    in.accept(u' '); // "08:00:00 +08:00"
    const auto offset = readOffset(in);
    if (!offset || !in.atEnd())
        return std::nullopt;
    return held(QDateTime(*date, time->time, Qt::UTC).addSecs(-*offset), time->microsecond, true);
}

// Years outside 1..9999 are written signed with six digits ("-000001-12-31T...").
QString ZlvIso8601::write(const ZlvDateTime &value) {
    if (!value.dateTime.isValid())
        return {};
    const QDateTime shown = value.utc ? value.dateTime.toUTC() : value.dateTime.toLocalTime();
    if (!writableYear(shown))
        return {};
    // Years outside 1..9999 take the signed six-digit form ("+010000", "-000001"), which parse reads.
    const int year = shown.date().year();
    QString out = year >= 1 && year <= 9999 ? ZlvDateFormat::zeroPadded(year, 4)
                  : year < 0                ? QStringLiteral("-") + ZlvDateFormat::zeroPadded(-year, 6)
                                            : QStringLiteral("+") + ZlvDateFormat::zeroPadded(year, 6);
    out += ZlvDateFormat::format(shown, QStringLiteral("-MM-dd'T'HH:mm:ss.SSS"));
    if (value.microsecond > 0 && value.microsecond < 1000)
        out += QStringLiteral("%1").arg(value.microsecond, 3, 10, QLatin1Char('0'));
    if (value.utc)
        out += u'Z';
    return out;
}
