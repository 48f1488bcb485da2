#pragma once

#include <QString>

// The device identifier; phones only. On the desktop it is a stand-in that stays empty.
class ZlvDeviceId final {
public:
    [[nodiscard]] static QString current();
    static void setForTesting(const QString &id);
};
