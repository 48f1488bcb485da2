// Dates and times: the ISO 8601 reader and writer, the date formatter and the clock.
#include "platform/services/zlvclock.h"
#include "platform/services/zlvdateformat.h"
#include "platform/services/zlviso8601.h"
#include "tests/support/zlvtimezonescope.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Depends on the zone in force when it is called. The expected values in this file assume UTC+8
// unless a test sets another zone.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::LocalTime);
}
// Independent of the zone, so it suits expected instants in tests that switch zones.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}
} // namespace

TEST(ZlvIso8601Test, ReadsDatesAndDateTimesAndWritesThemBack) {
    struct Case {
        const char *text;
        QDateTime dateTime;
        // What is left below the millisecond, 0 to 999, because QTime stops at milliseconds:
        // .123456 is 123 ms in `dateTime` and 456 here.
        int microsecond;
        bool utc;
        const char *written;
    };
    // Text without a zone is local; a `Z` or an offset makes it universal, with the offset
    // subtracted. 01:30 at -0230 is 04:00 UTC, and midnight at +08 is 16:00 the day before. Digits
    // past the sixth are cut, not rounded. The written form has three fraction digits, or six when
    // the microseconds are not zero.
    const Case cases[] = {
        {"2024-05-31", local(2024, 5, 31), 0, false, "2024-05-31T00:00:00.000"},
        {"20240531", local(2024, 5, 31), 0, false, "2024-05-31T00:00:00.000"},
        {"2024-05-31T08:00:00", local(2024, 5, 31, 8), 0, false, "2024-05-31T08:00:00.000"},
        {"2024-05-31 08:00:00.123456", local(2024, 5, 31, 8, 0, 0, 123), 456, false,
         "2024-05-31T08:00:00.123456"},
        {"2024-05-31T08:00:00.000001", local(2024, 5, 31, 8), 1, false, "2024-05-31T08:00:00.000001"},
        {"2024-05-31T08:00", local(2024, 5, 31, 8), 0, false, "2024-05-31T08:00:00.000"},
        {"2024-05-31T08", local(2024, 5, 31, 8), 0, false, "2024-05-31T08:00:00.000"},
        {"2024-05-31T08:00:00.1Z", utc(2024, 5, 31, 8, 0, 0, 100), 0, true, "2024-05-31T08:00:00.100Z"},
        {"2024-05-31t08:00:00,5z", utc(2024, 5, 31, 8, 0, 0, 500), 0, true, "2024-05-31T08:00:00.500Z"},
        {"2024-05-31T08:00:00.1234567Z", utc(2024, 5, 31, 8, 0, 0, 123), 456, true,
         "2024-05-31T08:00:00.123456Z"},
        {"20240531T080000Z", utc(2024, 5, 31, 8), 0, true, "2024-05-31T08:00:00.000Z"},
        {"2024-05-31T08:00:00+08:00", utc(2024, 5, 31, 0), 0, true, "2024-05-31T00:00:00.000Z"},
        {"2024-05-31T01:30:00-0230", utc(2024, 5, 31, 4), 0, true, "2024-05-31T04:00:00.000Z"},
        {"2024-01-01T00:00:00+08", utc(2023, 12, 31, 16), 0, true, "2023-12-31T16:00:00.000Z"},
        {"+002023-04-05", local(2023, 4, 5), 0, false, "2023-04-05T00:00:00.000"},
        {"2023-04-05 08:09:10 +08:00", utc(2023, 4, 5, 0, 9, 10), 0, true, "2023-04-05T00:09:10.000Z"},
        {"2023-04-05T08:09:10 Z", utc(2023, 4, 5, 8, 9, 10), 0, true, "2023-04-05T08:09:10.000Z"},
    };
    for (const auto &c : cases) {
        const auto parsed = ZlvIso8601::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->dateTime, c.dateTime) << c.text;
        // QDateTime compares instants, so the check above would also pass for the right moment
        // held in the wrong time specification.
        EXPECT_EQ(parsed->dateTime.timeSpec(), c.utc ? Qt::UTC : Qt::LocalTime) << c.text;
        EXPECT_EQ(parsed->microsecond, c.microsecond) << c.text;
        EXPECT_EQ(parsed->utc, c.utc) << c.text;
        const QString written = ZlvIso8601::write(*parsed);
        EXPECT_EQ(written, QString::fromLatin1(c.written)) << c.text;
        // The written form is normalised, so it may differ from the input, but it has to read back
        // as the same value.
        EXPECT_EQ(ZlvIso8601::parse(written), parsed) << c.text;
    }
}

TEST(ZlvIso8601Test, GarbageReadsAsNothing) {
    // Fields need their full width, and the day must exist: 29 February passes in 2024 and not in
    // 2023. Hour 24 and second 61 are refused. One space may stand before an offset, but not two,
    // and none may lead or trail. A signed year needs six digits, so `+2023` fails where `+002023`
    // reads.
    const char *cases[] = {"",
                           "garbage",
                           " 2024-05-31",
                           "2024-05-31 ",
                           "2024-5-31",
                           "24-05-31",
                           "2024-13-01",
                           "2024-02-30",
                           "2023-02-29",
                           "2024-05-31X08:00",
                           "2024-05-31T",
                           "2024-05-31T8:00",
                           "2024-05-31T24:00:00",
                           "2024-05-31T08:60",
                           "2024-05-31T08:00:61",
                           "2024-05-31T08:00:00.",
                           "2024-05-31T08:00:00.5x",
                           "2024-05-31T08:00:00+",
                           "2024-05-31T08:00:00+8",
                           "2024-05-31T08:00:00+08:",
                           "2024-05-31T08:00:00+24:00",
                           "2024-05-31T08:00:00Zjunk",
                           "2024-05-31T08:00:00Z+08:00",
                           "+2023-04-05",
                           "2023-04-05T08:00:00  +08:00",
                           "2023-04-05T08:00:00 "};
    for (const char *text : cases)
        EXPECT_FALSE(ZlvIso8601::parse(QString::fromLatin1(text)).has_value()) << text;
    // These are full-width digits, which Unicode also classes as digits; just the ASCII ones
    // count. They don't exist in Latin-1, so they can't go through the loop above.
    EXPECT_FALSE(ZlvIso8601::parse(QString::fromUtf8("２０２４-05-31")).has_value());
    // A value that holds no valid date is written as an empty text.
    EXPECT_EQ(ZlvIso8601::write(ZlvDateTime{}), QString());
}

TEST(ZlvIso8601Test, WriterShowsUniversalValuesInUtcAndLocalOnesInLocalTime) {
    // The same instant, held as a local value, written as a universal one and back.
    const QDateTime instant = local(2024, 6, 1, 1, 2, 3, 4);
    // The flag decides the form, not the way `dateTime` happens to be held. 01:02 on 1 June at
    // UTC+8 is 17:02 on 31 May in UTC, and the next line goes the other way, with 4 ms and 7
    // microseconds joined as `.004007`.
    EXPECT_EQ(ZlvIso8601::write({instant, 0, true}), QStringLiteral("2024-05-31T17:02:03.004Z"));
    EXPECT_EQ(ZlvIso8601::write({instant.toUTC(), 7, false}), QStringLiteral("2024-06-01T01:02:03.004007"));
}

TEST(ZlvDateFormatTest, FormatsPatternsWithEnglishNamesWhateverTheLocale) {
    const QLocale previous;
    // With a Chinese default, a formatter that asked the default locale for names would not give
    // `Friday` or `PM`. The setting is global to the process, so it has to be put back at the end
    // of the test.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const QDateTime value = local(2024, 5, 31, 13, 5, 9, 42);
    // The length of a run of letters sets the form: `M` is 5, `MM` is 05, `MMM` is May, while `yy`
    // is the last two digits and `y` the whole year. Text in single quotes is copied, and a
    // doubled quote gives one quote, inside quoted text or outside it. Letters without a meaning,
    // such as `qq`, and characters that are not ASCII letters pass through.
    const std::pair<const char *, const char *> cases[] = {
        {"yyyy-MM-dd", "2024-05-31"},
        {"您的会员有效期至\nyyyy-MM-dd", "您的会员有效期至\n2024-05-31"},
        {"EEEE", "Friday"},
        {"EEE, d MMM yy", "Fri, 31 May 24"},
        {"MMMM d, y", "May 31, 2024"},
        {"HH:mm:ss.SSS", "13:05:09.042"},
        {"h:mm a", "1:05 PM"},
        {"'at' HH 'o''clock' ''", "at 13 o'clock '"},
        {"yyyy/M/d qq", "2024/5/31 qq"},
    };
    for (const auto &[pattern, text] : cases)
        EXPECT_EQ(ZlvDateFormat::format(value, QString::fromUtf8(pattern)), QString::fromUtf8(text))
            << pattern;
    // A date without a time is formatted as midnight.
    EXPECT_EQ(ZlvDateFormat::format(QDate(2024, 1, 2), QStringLiteral("yyyy-MM-dd HH:mm")),
              QStringLiteral("2024-01-02 00:00"));
    EXPECT_EQ(ZlvDateFormat::format(QDate(), QStringLiteral("yyyy")), QString());

    QStringList week;
    for (int day = 0; day < 7; ++day)
        week << ZlvDateFormat::weekdayName(QDate(2024, 5, 27).addDays(day));
    EXPECT_EQ(week,
              (QStringList{QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
                           QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday"),
                           QStringLiteral("Sunday")}));
    // Reached even after a failed check, since the expectations above don't end the test.
    QLocale::setDefault(previous);
}

TEST(ZlvDateFormatTest, ParseDateReadsTheLeadingDay) {
    // Looser than the ISO reader: month and day may have one digit, and whatever follows the day
    // is ignored. The year still needs four digits, the separator must be a hyphen and the day
    // must exist.
    const std::pair<const char *, QDate> cases[] = {
        {"2024-05-31", QDate(2024, 5, 31)},
        {"2024-05-31T08:00:00", QDate(2024, 5, 31)},
        {"2024-5-1", QDate(2024, 5, 1)},
        {"2024-02-29 anything", QDate(2024, 2, 29)},
        {"", QDate()},
        {"abc", QDate()},
        {"24-05-31", QDate()},
        {"2024-02-30", QDate()},
        {"2024-13-01", QDate()},
        {"2024/05/31", QDate()},
    };
    // No result is turned into an invalid QDate, which is what the rows that must fail expect.
    for (const auto &[text, date] : cases)
        EXPECT_EQ(ZlvDateFormat::parseDate(QString::fromLatin1(text)).value_or(QDate()), date) << text;
}

TEST(ZlvClockTest, TestsSetNowAndTodayIsTheLocalDate) {
    // 17:00 UTC on 31 May is already 1 June in the pinned local zone (UTC+8).
    ZlvClock::setNowForTesting(utc(2024, 5, 31, 17));
    EXPECT_EQ(ZlvClock::now(), utc(2024, 5, 31, 17));
    EXPECT_EQ(ZlvClock::today(), QDate(2024, 6, 1));
    // An empty value gives the clock back to the system. Left out, the fixed moment would stay in
    // force for tests that run later in the same process.
    ZlvClock::setNowForTesting(std::nullopt);
    // The two readings are taken at slightly different moments, so a few seconds are allowed.
    EXPECT_LE(qAbs(ZlvClock::now().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(ZlvClock::today(), QDate::currentDate());
}

TEST(ZlvIso8601Test, ALocalTimeTheClocksSkippedReadsAsTheTimePastTheGap) {
    // A time inside the gap moves forward by the gap's length. In Berlin the clocks went from
    // 02:00 to 03:00, so 02:30 reads as 03:30, which at UTC+2 is 01:30 UTC. The instants are given
    // in UTC because the table is built before any of the zones is set.
    const struct {
        const char *zone;
        const char *text;
        QDateTime instant;
        const char *written;
    } cases[] = {
        {"Europe/Berlin", "2024-03-31 02", utc(2024, 3, 31, 1), "2024-03-31T03:00:00.000"},
        {"Europe/Berlin", "2024-03-31T02:30:00", utc(2024, 3, 31, 1, 30), "2024-03-31T03:30:00.000"},
        {"Asia/Shanghai", "1988-04-17 02:30:00", utc(1988, 4, 16, 18, 30), "1988-04-17T03:30:00.000"},
        // A midnight gap: the day alone reads as the first hour that exists.
        {"America/Sao_Paulo", "2018-11-04", utc(2018, 11, 4, 3), "2018-11-04T01:00:00.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Has to be in place before the text is read and stay until the last check, as the
        // reading, the writing and the second reading all use the local zone. It ends with each
        // row.
        const ZlvTimeZoneScope zone(c.zone);
        const auto parsed = ZlvIso8601::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_TRUE(parsed->dateTime.isValid());
        EXPECT_EQ(parsed->dateTime, c.instant);
        const QString written = ZlvIso8601::write(*parsed);
        EXPECT_EQ(written, QString::fromLatin1(c.written));
        EXPECT_EQ(ZlvIso8601::parse(written), parsed);
    }
}

TEST(ZlvIso8601Test, YearsOutsideFourDigitsAreWrittenSignedAndReadBack) {
    // The first row is a compact date: year 400100, month 09, day 21. In the second, the offset
    // moves the first hour of year 1 back into the year before. QDate has no year 0, so that is
    // year -1, written with a sign and six digits. Years of up to four digits are padded to four
    // and have no sign, as in `0999`.
    const std::pair<const char *, const char *> cases[] = {
        {"+4001000921", "+400100-09-21T00:00:00.000"},
        {"0001-01-01T00:00:00+01:00", "-000001-12-31T23:00:00.000Z"},
        {"-000001-12-31T23:00:00Z", "-000001-12-31T23:00:00.000Z"},
        {"+010000-01-01", "+010000-01-01T00:00:00.000"},
        {"0999-01-01", "0999-01-01T00:00:00.000"},
        {"+999999-12-31T23:00:00+01:00", "+999999-12-31T22:00:00.000Z"},
    };
    for (const auto &[text, written] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = ZlvIso8601::parse(QString::fromLatin1(text));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(ZlvIso8601::write(*parsed), QString::fromLatin1(written));
        // Reads the expected text, not the produced one, so the signed form is checked as input in
        // its own right.
        EXPECT_EQ(ZlvIso8601::parse(QString::fromLatin1(written)), parsed);
    }
    // An offset that pushes the year past six digits could not be written: refused.
    EXPECT_FALSE(ZlvIso8601::parse(QStringLiteral("+999999-12-31T23:00:00-05:00")).has_value());
}

TEST(ZlvDateFormatTest, ANegativeYearKeepsItsSignBeforeThePadding) {
    const QDate date(-1, 12, 31);
    // The padding counts digits, not the sign: -1 becomes `-0001`. A year longer than the pattern,
    // such as -12345, is written whole, and `yy` takes the last two digits without the sign.
    EXPECT_EQ(ZlvDateFormat::format(date, QStringLiteral("yyyy-MM-dd")), QStringLiteral("-0001-12-31"));
    EXPECT_EQ(ZlvDateFormat::format(QDate(-12345, 1, 2), QStringLiteral("yyyy")), QStringLiteral("-12345"));
    EXPECT_EQ(ZlvDateFormat::format(date, QStringLiteral("yy")), QStringLiteral("01"));
}
