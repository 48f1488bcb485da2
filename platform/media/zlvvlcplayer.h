#pragma once

#include "platform/media/zlvvlchandles.h"
#include "platform/media/zlvvlcrelay.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class ZlvVlcFrameBuffer;

// One libVLC media player with a playlist, drawing into memory (no native window).
//
// Threads: every public function is called on the UI thread, and every signal is emitted there.
// libVLC reports events and pictures on its own threads; those callbacks only copy the event's
// values and post them to this object with Qt::QueuedConnection. They never touch a widget, never
// call libVLC and never wait for the UI thread, which is why stop() and release() may be called
// at any moment, also while pictures are being decoded.
//
// The id is a label for diagnostics only: two players never share state, whatever their ids.
//
// The playlist lives here, on the UI thread, rather than in a libVLC media-list player: that one
// steps into the entries of a playlist file on its own thread the moment the file has been read,
// before anything here could look at them. Here the player opens only what this object handed it,
// and every address is checked first (http and https only; see ZlvVlcAddress). An item that turns
// out to be a playlist file is replaced, when it ends, by its http(s) entries; other entries are
// dropped with a console line. libVLC fetches every item through the player's own ZlvVlcRelay
// session, so that a server's redirect cannot lead it to anything but http(s) either; release()
// closes the session.
//
// Playback does not move on by itself when an item ends: it stays at the end with the completed
// flag set until next() or play() is called.
class ZlvVlcPlayer final : public QObject {
    Q_OBJECT
public:
    explicit ZlvVlcPlayer(int id, QObject *parent = nullptr);
    ~ZlvVlcPlayer() override;

    [[nodiscard]] int id() const { return m_id; }

    // Replaces the playlist with one item and, with autoStart, plays it. False (and a console
    // line) for an address that is not http(s); the playlist is then left as it was.
    bool open(const QString &address, bool autoStart = true);
    // The same for several items; refused addresses are left out. False when none is left.
    bool openPlaylist(const QStringList &addresses, bool autoStart = true);

    void play();
    void pause();
    void togglePlayPause();
    void stop();
    // Seeks within the current item; before it has started, the seek is applied once it plays
    // (and position() is the target meanwhile).
    void seek(qint64 positionMs);
    // Plays the item after the current one; does nothing on the last.
    void next();
    // Makes the item at `index` current and plays it from its start (a seek given afterwards is
    // applied once it plays). An index outside the playlist is ignored.
    void playAt(int index);
    // The same, but the item stops at its first picture: it starts paused (at a seek given
    // afterwards) instead of playing on.
    void cueAt(int index);
    void setRate(double rate);
    // libVLC's volume in percent: 0 is silent, 100 is full volume. Reported through
    // volumeChanged() once set, and whenever libVLC's audio output reports another value.
    void setVolume(double volume);
    // Inserts an item at `index` (clamped to the playlist). The current item stays current.
    bool insert(int index, const QString &address);
    // Removes the item at `index`. Removing the current item does not stop what plays; the next
    // play() opens whatever item then holds the current index.
    void remove(int index);
    // Puts `address` in place of the item at `index`, as remove() then insert() would, but checks
    // the address first: false (and a console line) when it is refused, the playlist unchanged.
    bool replace(int index, const QString &address);
    // Stops and releases the libVLC player. Nothing is reported afterwards; every call is ignored.
    void release();

    [[nodiscard]] bool isReleased() const { return m_released; }
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    [[nodiscard]] bool isCompleted() const { return m_completed; }
    // The playlist index of the current item; -1 until an item has been opened.
    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] qint64 position() const { return m_position; }
    [[nodiscard]] qint64 duration() const { return m_duration; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] double rate() const { return m_rate; }
    [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
    [[nodiscard]] QStringList addresses() const;
    // The latest picture shown; pictures whose shape libVLC does not know yet are not shown.
    [[nodiscard]] QImage latestFrame() const;
    // The shape of the picture shown: its visible size, widened or narrowed by the pixels' aspect
    // ratio. The picture itself (latestFrame) may have another size; it is drawn stretched to this
    // shape.
    [[nodiscard]] QSize videoSize() const { return m_videoSize; }
    [[nodiscard]] quint64 frameCount() const;
    // What libVLC is handed for `address` on this player's relay session; empty when the address
    // is refused or the player is released.
    [[nodiscard]] QByteArray relayedMrl(const QString &address) const;

Q_SIGNALS:
    void currentIndexChanged(int index);
    void positionChanged(qint64 positionMs, qint64 durationMs);
    // `completed` is set when the current item has reached its end and cleared by the next event.
    void playbackChanged(bool playing, bool completed);
    void volumeChanged(double volume);
    void rateChanged(double rate);
    // libVLC's cache fill in percent while it waits for data; 100 when it has enough.
    void bufferingChanged(double percent);
    void videoSizeChanged(QSize size);
    void errorOccurred(const QString &description);
    void frameReady();

private:
    struct Item {
        QString address;
        ZlvVlcMediaHandle media;
        int depth = 0;
    };
    struct Event {
        int type = 0;
        qint64 value = 0;
        double real = 0.0;
    };

    static void onVlcEvent(const libvlc_event_t *event, void *opaque);
    void attachEvents();
    void detachEvents();
    void handleEvent(quint64 generation, Event event);
    void handleEnd();
    void handleFrame(quint64 generation);
    // Shows libVLC's latest picture in that shape, or in its own size without one.
    void showLatestFrame(std::optional<QSize> shape);
    // The playing medium's picture as it is to be shown (its visible size, widened or narrowed by
    // its pixels' aspect ratio) once libVLC knows its video track's size.
    [[nodiscard]] std::optional<QSize> trackShape() const;
    // Steps a paused player on by one picture so that libVLC reads on and learns the shape; false
    // when it is not paused or has stepped as far as it may for this medium.
    bool stepForShape();
    // Refuses (with a console line) an address that is not http(s), or one nested too deep in
    // playlist files.
    bool makeItem(const QString &address, int depth, Item &item) const;
    void refuse(const QString &address) const;
    // The current item is the medium the player holds, not removed since.
    [[nodiscard]] bool currentIsLoaded() const;
    void load(int index);
    void startPlayback();
    void reportIndex();
    void reportVolume(double volume);
    template <typename Fn> void post(Fn &&fn);

    const int m_id;
    bool m_released = false;
    const ZlvVlcRelay::Session m_relaySession;
    ZlvVlcInstanceHandle m_instance;
    std::unique_ptr<ZlvVlcFrameBuffer> m_frames;
    ZlvVlcMediaPlayerHandle m_player;
    std::vector<Item> m_items;
    int m_current = -1;
    // The current item was removed; an item inserted at its index takes its place.
    bool m_currentRemoved = false;
    libvlc_media_t *m_loaded = nullptr;
    // Changes whenever a medium is loaded, so late events of an earlier one are dropped. Written
    // on the UI thread, read by libVLC's callbacks.
    std::atomic<quint64> m_generation{0};
    bool m_started = false;
    qint64 m_pendingSeek = -1;
    // The loaded medium pauses as soon as it plays (cueAt).
    bool m_pauseOnStart = false;
    bool m_playing = false;
    bool m_completed = false;
    qint64 m_position = 0;
    qint64 m_duration = 0;
    double m_volume = 100.0;
    double m_rate = 1.0;
    QSize m_videoSize;
    QImage m_shownFrame;
    // Runs while a picture of the loaded medium waits for its shape; once it has run out, the
    // medium's pictures are shown without waiting.
    QTimer m_shapeWait;
    bool m_shapeWaitOver = false;
    int m_shapeSteps = 0;
};
