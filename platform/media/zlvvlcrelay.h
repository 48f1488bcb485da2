#pragma once

#include <QUrl>

#include <chrono>
#include <optional>

// Stands between libVLC and the network for every address a player opens.
//
// libVLC follows a server's redirect to any scheme: an https address answered with
// "302 Location: file:///..." would make it read a local file, and no libVLC option stops that.
// So libVLC is handed http://127.0.0.1:<port>/<path>?<query>&zlvrelay=<secret> instead, and the
// relay fetches the real address with Qt's network stack (the program's trusted certificates,
// TLS errors never ignored, no cookies kept) and passes on its answer.
//
// Each player has a session: a secret of at least 128 random bits and one loopback port per
// origin it plays from, so that relative and root-relative references resolved against a relay
// address stay with their origin. A request without the session's secret is answered 404 and
// nothing is fetched; any other local process cannot use the relay. Closing the session closes
// its ports and its connections at once. Another process must neither hold our descriptors nor
// keep the player's own connections out: a connection must send its whole request head within
// kHeadDeadline of being accepted; a port keeps at most kMaxWaitingConnectionsPerPort connections
// without one, closing the oldest of them to take a newcomer; and only requests that carry the
// session's secret count toward kMaxConnectionsPerPort (more are answered 503). Connections that
// move nothing for a while are closed; libVLC asks again from where it was.
//
// A server's redirect is followed here, only to an https address or to the origin of the address
// asked for; any other redirect (another scheme, https to http) fails the request with a console
// line. M3U/HLS playlists are rewritten on the way through so that every address inside them is a
// relay address of the same session (the entries of a playlist fetched over https, judged by the
// address it finally came from, must be https); a playlist is passed whole or not at all (see
// ZlvVlcPlaylistRewriter), also when the server answered libVLC's "Range: bytes=0-" with a 206 of
// the whole file. A redirect is never passed on: one followed to where no answer came is a 502. DASH and
// Smooth Streaming manifests, whose addresses libVLC builds itself, are refused.
//
// The relay has a thread of its own. The functions below may be called from any other thread.
class ZlvVlcRelay final {
public:
    using Session = quint64;

    // Well above what libVLC has open at once (segments, keys, a seek and a clarity switch
    // together).
    static constexpr int kMaxConnectionsPerPort = 32;
    // libVLC sends its request head as soon as it is connected; these leave a loaded machine
    // ample room for that.
    static constexpr int kMaxWaitingConnectionsPerPort = 64;
    static constexpr std::chrono::milliseconds kHeadDeadline{2000};
    // Connections of a port waiting to be accepted, far above the caps above together.
    static constexpr int kListenBacklog = 1024;

    // A new session with a fresh secret; its ports open as addresses are relayed.
    [[nodiscard]] static Session openSession();
    // Closes the session's ports and connections; its relay addresses stop working.
    static void closeSession(Session session);

    // The session's relay address standing for an http(s) address; empty for anything else, for
    // a closed session, or when the relay cannot listen.
    [[nodiscard]] static QUrl relayed(Session session, const QUrl &address);
    // The address a relay address of an open session stands for (the secret need not be there:
    // libVLC drops it from the addresses it resolves itself); empty for anything else.
    [[nodiscard]] static QUrl original(const QUrl &address);

    // Test-only: the connections libVLC (or anything else) has open to the relay.
    [[nodiscard]] static int connectionCountForTesting();
    // Test-only: a shorter idle time-out (30 s otherwise).
    static void setIdleTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout);
    // Test-only: another deadline for a connection's request head (kHeadDeadline otherwise).
    static void setHeadDeadlineForTesting(std::optional<std::chrono::milliseconds> deadline);
    // Closes every port and ends the thread; players still playing through it see errors.
    static void resetForTesting();
};
