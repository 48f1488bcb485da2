#pragma once

#include <QImage>

#include <vlc/vlc.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

// Takes libVLC's decoded pictures (video callbacks, RV32) and keeps the latest one as a QImage.
// The buffer has the size libVLC asks for, which is often padded; libVLC scales the visible
// picture into the whole of it, so its size is not the picture's shape (ZlvVlcPlayer::videoSize).
//
// Threads: attach() runs on the UI thread before playback. format/lock/unlock/display/cleanup run
// on libVLC's video output thread; they never wait for the UI thread (lock hands out a buffer only
// that thread uses; display holds the mutex just long enough to swap in the new picture), so
// stopping or releasing the player from the UI thread cannot deadlock on them. The notification
// given to the constructor runs on that thread too and must only post to the UI thread.
// latestFrame() and frameCount() may be called from any thread.
class ZlvVlcFrameBuffer final {
public:
    explicit ZlvVlcFrameBuffer(std::function<void()> onFrame);

    void attach(libvlc_media_player_t *player);
    [[nodiscard]] QImage latestFrame() const;
    [[nodiscard]] quint64 frameCount() const { return m_frameCount.load(); }
    // The UI thread has taken the last notification; the next picture notifies again.
    void frameNotificationTaken() { m_notified.store(false); }

private:
    static unsigned format(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                           unsigned *lines);
    static void cleanup(void *opaque);
    static void *lock(void *opaque, void **planes);
    static void unlock(void *opaque, void *picture, void *const *planes);
    static void display(void *opaque, void *picture);

    std::function<void()> m_onFrame;
    // Video output thread only.
    std::vector<uchar> m_decode;
    int m_width = 0;
    int m_height = 0;
    int m_pitch = 0;
    // Shared with readers.
    mutable std::mutex m_mutex;
    QImage m_latest;
    std::atomic<quint64> m_frameCount{0};
    std::atomic<bool> m_notified{false};
};
