#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A date-time read from ISO 8601 text. An offset is converted to universal time; `utc` tells
// whether the value was universal time ("Z" or an offset) or local.
struct ZlvDateTime {
    QDateTime dateTime;  // UTC when utc, local time otherwise; millisecond precision
    int microsecond = 0; // 0..999, the digits after the milliseconds
    bool utc = false;

    bool operator==(const ZlvDateTime &other) const = default;
};

class ZlvIso8601 final {
public:
    // "2024-05-31", "2024-05-31T08:00:00", "2024-05-31 08:00:00.123456", "...Z", "...+08:00".
    // The date with or without "-", then "T", "t" or a blank and the hours with optional minutes,
    // seconds and a fraction ("." or ","; digits past microseconds dropped), with or without ":";
    // then "Z", "z" or an offset "+08", "+0800", "+08:00". A date alone reads as local midnight.
    // Anything else, a date or time that does not exist (2023-02-29, 24:00) included, gives nothing.
    [[nodiscard]] static std::optional<ZlvDateTime> parse(const QString &text);
    // "2024-05-31T08:00:00.000" (local) or "...Z" (UTC); microseconds appended when non-zero.
    [[nodiscard]] static QString write(const ZlvDateTime &value);
};
