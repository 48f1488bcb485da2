#pragma once

#include <QDate>
#include <QDateTime>
#include <optional>

// The program's clock; tests set it.
class ZlvClock final {
public:
    [[nodiscard]] static QDateTime now();
    // Today's local calendar date.
    [[nodiscard]] static QDate today();
    // Test-only: a fixed "now" (std::nullopt: the real clock again).
    static void setNowForTesting(std::optional<QDateTime> now);
};
