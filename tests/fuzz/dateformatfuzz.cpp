#include "tests/fuzz/zlvfuzztarget.h"

#include "platform/services/zlvdateformat.h"
#include "tests/fuzz/zlvfuzzjson.h"

#include <cstring>

// Eight bytes give a day (about ±2.9 million years around the epoch of Julian days) and a time of
// day, the rest is the pattern. A date the formatter writes as yyyy-MM-dd reads back as that day.
ZLV_FUZZ_TARGET(date_format) {
    if (size < 8)
        return;
    std::int32_t day = 0;
    std::uint32_t millis = 0;
    std::memcpy(&day, data, 4);
    std::memcpy(&millis, data + 4, 4);
    const QDate date = QDate::fromJulianDay(2440588 + day / 1000);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(millis % (24u * 3600u * 1000u)));
    const QString pattern = QString::fromUtf8(reinterpret_cast<const char *>(data + 8), qsizetype(size - 8));
    (void)ZlvDateFormat::format(QDateTime(date, time, Qt::UTC), pattern);
    (void)ZlvDateFormat::format(date, pattern);
    (void)ZlvDateFormat::parseDate(pattern);
    if (!date.isValid())
        return;
    const QString day10 = ZlvDateFormat::format(date, QStringLiteral("yyyy-MM-dd"));
    if (date.year() >= 1000 && date.year() <= 9999)
        ZLV_FUZZ_CHECK(ZlvDateFormat::parseDate(day10) == date);
    if (date.year() < 0)
        ZLV_FUZZ_CHECK(day10.startsWith(u'-') && day10.indexOf(u'-', 1) >= 5);
}
