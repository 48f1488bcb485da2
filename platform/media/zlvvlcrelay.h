#pragma once

#include <QUrl>

// Stands between libVLC and the network for every address the player opens.
//
// libVLC follows a server's redirect to any scheme: an https address answered with
// "302 Location: file:///..." would make it read a local file, and no libVLC option stops that.
// So libVLC is handed http://127.0.0.1:<port>/<path> instead, with one loopback port per origin
// (relative and root-relative references in playlist files then stay with their origin). The
// relay fetches the real address with Qt's network stack (the program's trusted certificates, TLS
// errors never ignored) and passes on its answer. A redirect to http or https is passed on
// rewritten into the relay, so libVLC follows it through here again; a redirect anywhere else is
// refused with a console line, and libVLC sees an error.
//
// The relay has a thread of its own. The functions below may be called from any other thread.
class ZlvVlcRelay final {
public:
    // The relay address standing for an http(s) address; empty for anything else, or when the
    // relay cannot listen.
    [[nodiscard]] static QUrl relayed(const QUrl &address);
    // The address a relay address stands for; empty when `address` is not a relay address.
    [[nodiscard]] static QUrl original(const QUrl &address);
    // Closes every port and ends the thread; players still playing through it see errors.
    static void resetForTesting();
};
