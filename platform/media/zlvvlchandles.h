/*
 * Ties each libVLC object to a unique_ptr whose deleter gives back one reference, so a handle
 * needs a reference of its own: a borrowed pointer must be retained first. An empty handle never
 * calls its deleter.
 */
#pragma once

#include <vlc/vlc.h>

#include <memory>

// Owning handles for libVLC objects: each releases its object with the matching libVLC call.
struct ZlvVlcInstanceDeleter {
    void operator()(libvlc_instance_t *instance) const { libvlc_release(instance); }
};
struct ZlvVlcMediaPlayerDeleter {
    void operator()(libvlc_media_player_t *player) const { libvlc_media_player_release(player); }
};
struct ZlvVlcMediaDeleter {
    void operator()(libvlc_media_t *media) const { libvlc_media_release(media); }
};
struct ZlvVlcMediaListDeleter {
    void operator()(libvlc_media_list_t *list) const { libvlc_media_list_release(list); }
};
// Text that libVLC allocated goes back through libVLC, whose allocator need not be the program's
// own.
struct ZlvVlcStringDeleter {
    void operator()(char *text) const { libvlc_free(text); }
};

using ZlvVlcInstanceHandle = std::unique_ptr<libvlc_instance_t, ZlvVlcInstanceDeleter>;
using ZlvVlcMediaPlayerHandle = std::unique_ptr<libvlc_media_player_t, ZlvVlcMediaPlayerDeleter>;
using ZlvVlcMediaHandle = std::unique_ptr<libvlc_media_t, ZlvVlcMediaDeleter>;
using ZlvVlcMediaListHandle = std::unique_ptr<libvlc_media_list_t, ZlvVlcMediaListDeleter>;
using ZlvVlcStringHandle = std::unique_ptr<char, ZlvVlcStringDeleter>;
