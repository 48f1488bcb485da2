#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

// Rewrites the addresses inside an M3U/HLS playlist on its way to libVLC: every entry line and
// every URI="..." attribute of a tag is resolved against the playlist's own address and replaced
// by what `relay` gives for it, so that libVLC resolves nothing itself and reaches every segment,
// key and nested playlist through the relay.
//
// A playlist is passed whole or not at all. A master playlist (one with #EXT-X-STREAM-INF) loses
// a refused variant together with its #EXT-X-STREAM-INF line, and a refused #EXT-X-MEDIA takes the
// variants of its group with it; a master left without variants cannot be played. A media
// playlist (any other) with a refused entry (segment, key, init segment) would play black,
// shortened or not at all, so it is refused whole. A console line names each refused scheme.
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
    // The playlist with every address on the relay (`relay` gives an empty address for one it
    // refuses); nothing when what is left of it cannot be played as the server meant it.
    [[nodiscard]] static std::optional<QByteArray> rewrite(const QByteArray &playlist, const QUrl &base,
                                                           const Relay &relay);
};
