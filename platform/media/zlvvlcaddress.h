#pragma once

#include <QByteArray>
#include <QString>

// Which addresses the player may open. Only http and https: a server hands the player its
// addresses (play lists, playlist files), and it must never make the player read local files or
// reach other kinds of sources.
class ZlvVlcAddress final {
public:
    [[nodiscard]] static bool isAllowed(const QString &address);
    // The address as libVLC takes it (percent-encoded); empty when it is not allowed.
    [[nodiscard]] static QByteArray toMrl(const QString &address);
};
