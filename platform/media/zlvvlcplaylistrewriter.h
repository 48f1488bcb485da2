#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

// Rewrites the addresses inside an M3U/HLS playlist on its way to libVLC: every entry line and
// every URI="..." attribute of a tag is resolved against the playlist's own address and replaced
// by what `relay` gives for it, so that libVLC resolves nothing itself and reaches every segment,
// key and nested playlist through the relay. An address `relay` refuses (empty result) is left
// out with its line, and a console line names its scheme.
class ZlvVlcPlaylistRewriter final {
public:
    using Relay = std::function<QUrl(const QUrl &)>;

    // True for what libVLC would read as such a playlist: its content type, its file name, or a
    // body that starts with "#EXTM3U".
    [[nodiscard]] static bool isPlaylist(const QByteArray &contentType, const QUrl &address,
                                         const QByteArray &bodyStart);
    // True for a manifest whose addresses libVLC builds from templates (DASH, Smooth Streaming):
    // those cannot be rewritten line by line.
    [[nodiscard]] static bool isTemplatedManifest(const QByteArray &contentType, const QUrl &address,
                                                  const QByteArray &bodyStart);
    [[nodiscard]] static QByteArray rewrite(const QByteArray &playlist, const QUrl &base, const Relay &relay);
};
