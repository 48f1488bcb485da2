/*
 * Turns dates into text by scanning a pattern from left to right, and reads a date back from the
 * start of a text. Both format() overloads end in formatParts(), which handles quotes and literals
 * itself and passes each run of equal letters to field(). The date-only overload supplies
 * midnight, so time fields show zero hours. Names come from fixed tables, independent of the
 * locale.
 */
#include "platform/services/zlvdateformat.h"

#include "platform/services/zlvtextreader.h"

#include <array>
#include <cstdlib>

namespace {
constexpr std::array<const char *, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
constexpr std::array<const char *, 12> kMonths = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One field; nothing when the letter is no field of ours.
std::optional<QString> field(QChar letter, qsizetype count, const QDate &date, const QTime &time) {
    const int width = static_cast<int>(count);
    switch (letter.unicode()) {
    case u'y': {
        // The sign comes before the padding: year -1 is "-0001".
        const int year = date.year();
        // Keeps the last two digits and drops the sign: 2024 gives "24", 1905 gives "05".
        if (count == 2)
            return ZlvDateFormat::zeroPadded(std::abs(year) % 100, 2);
        return year < 0 ? u'-' + ZlvDateFormat::zeroPadded(-year, width) : ZlvDateFormat::zeroPadded(year, width);
    }
    case u'M':
        if (count >= 4)
            return QString::fromLatin1(kMonths.at(static_cast<std::size_t>(date.month() - 1)));
        if (count == 3)
            return QString::fromLatin1(kMonths.at(static_cast<std::size_t>(date.month() - 1))).left(3);
        return ZlvDateFormat::zeroPadded(date.month(), width);
    case u'd':
        return ZlvDateFormat::zeroPadded(date.day(), width);
    case u'E': {
        const QString name = ZlvDateFormat::weekdayName(date);
        return count >= 4 ? name : name.left(3);
    }
    case u'H':
        return ZlvDateFormat::zeroPadded(time.hour(), width);
    case u'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        return ZlvDateFormat::zeroPadded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, width);
    case u'm':
        return ZlvDateFormat::zeroPadded(time.minute(), width);
    case u's':
        return ZlvDateFormat::zeroPadded(time.second(), width);
    case u'S':
        // Padded to three digits before cutting, so the digits read as a fraction: 45 ms is "045",
        // and "SS" gives "04". It truncates without rounding, and a longer run still gives three
        // digits.
        return ZlvDateFormat::zeroPadded(time.msec(), 3).left(width);
    case u'a':
        return time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    default:
        return std::nullopt;
    }
}

QString formatParts(const QDate &date, const QTime &time, const QString &pattern) {
    // An invalid date has month 0, which would make the lookup in kMonths throw; the result is
    // empty instead.
    if (!date.isValid())
        return {};
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'\'') {
            // '' is a quote, inside quotes or out.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                out += u'\'';
                i += 2;
                continue;
            }
            ++i;
            // Copies literal text up to the closing quote. In 'o''clock' the doubled quote adds
            // one quote and the loop goes on, giving o'clock. Without a closing quote the rest of
            // the pattern is literal.
            while (i < pattern.size()) {
                if (pattern.at(i) == u'\'') {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == u'\'') {
                        out += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern.at(i++);
            }
            continue;
        }
        if (!isAsciiLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        // The run length picks the form: "MMM" reaches field() as one letter with count 3. At
        // least one character is taken, so the outer loop always advances.
        qsizetype end = i;
        while (end < pattern.size() && pattern.at(end) == c)
            ++end;
        const auto text = field(c, end - i, date, time);
        // An unknown letter is copied as its whole run, so "QQ" stays "QQ".
        out += text ? *text : pattern.mid(i, end - i);
        i = end;
    }
    return out;
}
} // namespace

QString ZlvDateFormat::format(const QDateTime &value, const QString &pattern) {
    return formatParts(value.date(), value.time(), pattern);
}

QString ZlvDateFormat::format(const QDate &value, const QString &pattern) {
    return formatParts(value, QTime(0, 0), pattern);
}

QString ZlvDateFormat::weekdayName(const QDate &date) {
    if (!date.isValid())
        return {};
    // dayOfWeek() counts from 1 for Monday to 7 for Sunday, hence the shift to table indexes 0 to
    // 6.
    return QString::fromLatin1(kWeekdays.at(static_cast<std::size_t>(date.dayOfWeek() - 1)));
}

std::optional<QDate> ZlvDateFormat::parseDate(const QString &text) {
    // The reader moves forward with each step, so the order of the steps is the format itself;
    // "2024-5-3 10:00" gives 3 May 2024, because the end of the text is not checked.
    ZlvTextReader in(text);
    const auto year = in.digits(4);
    if (!year || !in.accept(u'-'))
        return std::nullopt;
    const auto month = in.digits(1, 2);
    if (!month || !in.accept(u'-'))
        return std::nullopt;
    const auto day = in.digits(1, 2);
    if (!day)
        return std::nullopt;
    // The fields are only digits so far; whether the day exists in that month is decided here.
    return ZlvTextReader::validDate(*year, *month, *day);
}

QString ZlvDateFormat::zeroPadded(int value, int width) {
    // The width is a minimum: 7 at width 2 gives "07", while 2024 at width 1 stays "2024".
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}
