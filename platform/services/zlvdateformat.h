#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Date formatting with fixed English names whatever the locale.
class ZlvDateFormat final {
public:
    // A run of one ASCII letter is a field: yyyy (four digits), yy, y, MM, M, MMM ("Jan"),
    // MMMM ("January"), dd, d, HH, H, hh, h (12-hour), mm, m, ss, s, SSS (milliseconds), a
    // ("AM"/"PM"), E..EEE ("Mon"), EEEE ("Monday"). Text in single quotes is literal ('' is a
    // quote); every other character, and a letter that is no field, is copied as it is.
    [[nodiscard]] static QString format(const QDateTime &value, const QString &pattern);
    [[nodiscard]] static QString format(const QDate &value, const QString &pattern);
    // "Monday" ... "Sunday".
    [[nodiscard]] static QString weekdayName(const QDate &date);
    // Reads the "yyyy-MM-dd" date at the start of the text (four-digit year, one- or two-digit
    // month and day); what follows the day is ignored. An impossible date gives nothing.
    [[nodiscard]] static std::optional<QDate> parseDate(const QString &text);
    // The number in decimal, zeros before it up to the width.
    [[nodiscard]] static QString zeroPadded(int value, int width);
};
