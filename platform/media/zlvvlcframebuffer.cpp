#include "platform/media/zlvvlcframebuffer.h"

#include <cstring>

namespace {

// libVLC's own picture planes are padded; ours follow the same rule so it can write whole blocks.
constexpr unsigned kPitchAlign = 32;
constexpr unsigned kLineAlign = 16;

unsigned alignUp(unsigned value, unsigned to) {
    return (value + to - 1) / to * to;
}

} // namespace

ZlvVlcFrameBuffer::ZlvVlcFrameBuffer(std::function<void()> onFrame)
    : m_onFrame(std::move(onFrame)) {}

void ZlvVlcFrameBuffer::attach(libvlc_media_player_t *player) {
    libvlc_video_set_callbacks(player, &ZlvVlcFrameBuffer::lock, &ZlvVlcFrameBuffer::unlock,
                               &ZlvVlcFrameBuffer::display, this);
    libvlc_video_set_format_callbacks(player, &ZlvVlcFrameBuffer::format, &ZlvVlcFrameBuffer::cleanup);
}

QImage ZlvVlcFrameBuffer::latestFrame() const {
    const std::lock_guard guard(m_mutex);
    return m_latest;
}

unsigned ZlvVlcFrameBuffer::format(void **opaque, char *chroma, unsigned *width, unsigned *height,
                                   unsigned *pitches, unsigned *lines) {
    auto *self = static_cast<ZlvVlcFrameBuffer *>(*opaque);
    // 32-bit BGRX in memory, which is QImage::Format_RGB32 on this byte order.
    std::memcpy(chroma, "RV32", 4);
    const unsigned w = *width;
    const unsigned h = *height;
    if (w == 0 || h == 0 || w > 8192 || h > 8192)
        return 0;
    pitches[0] = alignUp(w * 4, kPitchAlign);
    lines[0] = alignUp(h, kLineAlign);
    self->m_decode.assign(static_cast<size_t>(pitches[0]) * lines[0], 0);
    self->m_width = static_cast<int>(w);
    self->m_height = static_cast<int>(h);
    self->m_pitch = static_cast<int>(pitches[0]);
    return 1;
}

void ZlvVlcFrameBuffer::cleanup(void *opaque) {
    auto *self = static_cast<ZlvVlcFrameBuffer *>(opaque);
    self->m_decode.clear();
    self->m_decode.shrink_to_fit();
}

void *ZlvVlcFrameBuffer::lock(void *opaque, void **planes) {
    auto *self = static_cast<ZlvVlcFrameBuffer *>(opaque);
    planes[0] = self->m_decode.data();
    return nullptr;
}

void ZlvVlcFrameBuffer::unlock(void *, void *, void *const *) {}

void ZlvVlcFrameBuffer::display(void *opaque, void *) {
    auto *self = static_cast<ZlvVlcFrameBuffer *>(opaque);
    if (self->m_decode.empty())
        return;
    // A fresh image per picture: readers hold shared copies that this thread never writes into.
    QImage image =
        QImage(self->m_decode.data(), self->m_width, self->m_height, self->m_pitch, QImage::Format_RGB32)
            .copy();
    {
        const std::lock_guard guard(self->m_mutex);
        self->m_latest = std::move(image);
    }
    self->m_frameCount.fetch_add(1);
    // One notification in flight at a time: a busy UI thread sees the latest picture, not a queue.
    if (!self->m_notified.exchange(true) && self->m_onFrame)
        self->m_onFrame();
}
