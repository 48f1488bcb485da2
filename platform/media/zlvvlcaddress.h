#pragma once

#include "platform/media/zlvvlcrelay.h"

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
    // What libVLC is handed to open it: the address's stand-in on the player's relay session, so
    // that libVLC follows no redirect of the server's to anything but http(s). Empty when it is
    // not allowed or the relay cannot listen.
    [[nodiscard]] static QByteArray toRelayedMrl(const QString &address, ZlvVlcRelay::Session session);
};
