#include "platform/media/zlvvlcplayer.h"

#include "platform/media/zlvvlcaddress.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcframebuffer.h"
#include "platform/media/zlvvlcrelay.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr libvlc_event_e kEvents[] = {
    libvlc_MediaPlayerOpening,     libvlc_MediaPlayerBuffering,        libvlc_MediaPlayerPlaying,
    libvlc_MediaPlayerPaused,      libvlc_MediaPlayerStopped,          libvlc_MediaPlayerEndReached,
    libvlc_MediaPlayerTimeChanged, libvlc_MediaPlayerEncounteredError, libvlc_MediaPlayerLengthChanged,
    libvlc_MediaPlayerAudioVolume,
};

// How long pictures wait for the video track to tell their shape, and how many pictures a paused
// player steps on for it; see handleFrame().
constexpr std::chrono::milliseconds kShapeWait{1000};
constexpr int kMaxShapeSteps = 25;
// Playlist files that list themselves, or each other, must not expand forever.
constexpr int kMaxPlaylistDepth = 4;
constexpr int kMaxPlaylistEntries = 500;

// A playlist entry as libVLC resolved it: entries relative to the playlist file's address come as
// relay addresses and stand for the real ones.
QString entryAddress(const char *mrl) {
    const QUrl original = ZlvVlcRelay::original(QUrl::fromEncoded(QByteArray(mrl)));
    return original.isEmpty() ? QString::fromUtf8(mrl) : QString::fromUtf8(original.toEncoded());
}

bool isHttps(const QString &address) {
    return QUrl(address.trimmed()).scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
}

double roundedVolume(double percent) {
    return std::round(percent * 10.0) / 10.0;
}

} // namespace

ZlvVlcPlayer::ZlvVlcPlayer(int id, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_relaySession(ZlvVlcRelay::openSession()) {
    libvlc_instance_t *instance = ZlvVlcEngine::instance();
    if (!instance)
        return;
    libvlc_retain(instance);
    m_instance.reset(instance);
    m_player.reset(libvlc_media_player_new(instance));
    if (!m_player) {
        qWarning().noquote() << u"player %1: libVLC could not create a player"_s.arg(m_id);
        return;
    }
    m_frames = std::make_unique<ZlvVlcFrameBuffer>([this] {
        // libVLC's video output thread: a picture of an earlier medium is not shown.
        const quint64 generation = m_generation.load();
        post([this, generation] { handleFrame(generation); });
    });
    m_frames->attach(m_player.get());
    m_shapeWait.setSingleShot(true);
    m_shapeWait.setInterval(kShapeWait);
    connect(&m_shapeWait, &QTimer::timeout, this, [this] {
        // Paused since the wait began: steps may make libVLC learn the shape yet.
        if (stepForShape()) {
            m_shapeWait.start();
            return;
        }
        m_shapeWaitOver = true;
        showLatestFrame(trackShape());
    });
    attachEvents();
}

ZlvVlcPlayer::~ZlvVlcPlayer() {
    release();
}

template <typename Fn> void ZlvVlcPlayer::post(Fn &&fn) {
    // Called from libVLC's threads as well: a queued call to this object, dropped when it is gone.
    QMetaObject::invokeMethod(
        this,
        [this, fn = std::forward<Fn>(fn)] {
            if (!m_released)
                fn();
        },
        Qt::QueuedConnection);
}

void ZlvVlcPlayer::attachEvents() {
    libvlc_event_manager_t *manager = libvlc_media_player_event_manager(m_player.get());
    for (const auto type : kEvents)
        libvlc_event_attach(manager, type, &ZlvVlcPlayer::onVlcEvent, this);
}

void ZlvVlcPlayer::detachEvents() {
    libvlc_event_manager_t *manager = libvlc_media_player_event_manager(m_player.get());
    for (const auto type : kEvents)
        libvlc_event_detach(manager, type, &ZlvVlcPlayer::onVlcEvent, this);
}

void ZlvVlcPlayer::onVlcEvent(const libvlc_event_t *event, void *opaque) {
    // libVLC's thread: copy the values, post, return.
    auto *self = static_cast<ZlvVlcPlayer *>(opaque);
    Event copy;
    copy.type = event->type;
    switch (event->type) {
    case libvlc_MediaPlayerBuffering:
        copy.real = event->u.media_player_buffering.new_cache;
        break;
    case libvlc_MediaPlayerTimeChanged:
        copy.value = event->u.media_player_time_changed.new_time;
        break;
    case libvlc_MediaPlayerLengthChanged:
        copy.value = event->u.media_player_length_changed.new_length;
        break;
    case libvlc_MediaPlayerAudioVolume:
        copy.real = event->u.media_player_audio_volume.volume;
        break;
    default:
        break;
    }
    const quint64 generation = self->m_generation.load();
    self->post([self, generation, copy] { self->handleEvent(generation, copy); });
}

void ZlvVlcPlayer::handleEvent(quint64 generation, Event event) {
    if (generation != m_generation.load())
        return;
    switch (event.type) {
    case libvlc_MediaPlayerOpening:
        Q_EMIT bufferingChanged(0.0);
        break;
    case libvlc_MediaPlayerBuffering:
        Q_EMIT bufferingChanged(event.real);
        break;
    case libvlc_MediaPlayerPlaying:
        m_playing = true;
        m_completed = false;
        if (!m_started) {
            m_started = true;
            if (m_pendingSeek >= 0)
                libvlc_media_player_set_time(m_player.get(), m_pendingSeek);
            m_pendingSeek = -1;
            if (m_pauseOnStart) {
                // libVLC cannot pause a medium before it plays; this is the earliest moment.
                m_pauseOnStart = false;
                libvlc_media_player_set_pause(m_player.get(), 1);
            }
        }
        Q_EMIT playbackChanged(true, false);
        break;
    case libvlc_MediaPlayerStopped:
        // libVLC sometimes follows the end with a stop of its own; the item stays at its end.
        if (m_completed)
            break;
        [[fallthrough]];
    case libvlc_MediaPlayerPaused:
        m_playing = false;
        m_completed = false;
        Q_EMIT playbackChanged(false, false);
        break;
    case libvlc_MediaPlayerEndReached:
        handleEnd();
        break;
    case libvlc_MediaPlayerEncounteredError:
        m_playing = false;
        m_completed = false;
        qWarning().noquote() << u"player %1: playback failed"_s.arg(m_id);
        Q_EMIT errorOccurred(u"The video could not be played."_s);
        Q_EMIT playbackChanged(false, false);
        break;
    case libvlc_MediaPlayerTimeChanged:
        m_position = event.value;
        Q_EMIT positionChanged(m_position, m_duration);
        break;
    case libvlc_MediaPlayerLengthChanged:
        m_duration = event.value;
        Q_EMIT positionChanged(m_position, m_duration);
        break;
    case libvlc_MediaPlayerAudioVolume:
        reportVolume(event.real * 100.0);
        break;
    default:
        break;
    }
}

void ZlvVlcPlayer::handleEnd() {
    m_playing = false;
    if (currentIsLoaded()) {
        // A playlist file "ends" once read; its entries are in the medium's sub-items now.
        QStringList entries;
        ZlvVlcMediaListHandle subItems(libvlc_media_subitems(m_loaded));
        if (subItems) {
            libvlc_media_list_lock(subItems.get());
            const int n = std::min(libvlc_media_list_count(subItems.get()), kMaxPlaylistEntries);
            for (int i = 0; i < n; ++i) {
                ZlvVlcMediaHandle entry(libvlc_media_list_item_at_index(subItems.get(), i));
                if (!entry)
                    continue;
                const ZlvVlcStringHandle mrl(libvlc_media_get_mrl(entry.get()));
                entries.append(mrl ? entryAddress(mrl.get()) : QString());
            }
            libvlc_media_list_unlock(subItems.get());
        }
        if (!entries.isEmpty()) {
            const Item &playlist = m_items[static_cast<size_t>(m_current)];
            const int depth = playlist.depth + 1;
            const bool secure = isHttps(playlist.address);
            std::vector<Item> expanded;
            for (const auto &address : std::as_const(entries)) {
                // A playlist fetched over https names nothing to be fetched in the clear.
                if (secure && !isHttps(address)) {
                    qDebug().noquote()
                        << u"player %1: left out an entry with the scheme \"%2\" of a playlist "
                           u"fetched over https"_s.arg(m_id)
                               .arg(QUrl(address.trimmed()).scheme());
                    continue;
                }
                Item item;
                if (makeItem(address, depth, item))
                    expanded.push_back(std::move(item));
            }
            if (!expanded.empty()) {
                const auto at = m_items.begin() + m_current;
                m_items.erase(at);
                m_items.insert(m_items.begin() + m_current, std::make_move_iterator(expanded.begin()),
                               std::make_move_iterator(expanded.end()));
                load(m_current);
                startPlayback();
                return;
            }
        }
    }
    m_completed = true;
    Q_EMIT playbackChanged(false, true);
}

std::optional<QSize> ZlvVlcPlayer::trackShape() const {
    // The medium libVLC plays, which is not the loaded item once that has been replaced.
    libvlc_media_t *media = libvlc_media_player_get_media(m_player.get());
    if (!media)
        return std::nullopt;
    std::optional<QSize> shape;
    libvlc_media_track_t **tracks = nullptr;
    const unsigned count = libvlc_media_tracks_get(media, &tracks);
    for (unsigned i = 0; i < count && !shape; ++i) {
        const libvlc_media_track_t *track = tracks[i];
        if (track->i_type != libvlc_track_video || !track->video || track->video->i_width == 0 ||
            track->video->i_height == 0)
            continue;
        double pixelAspect = track->video->i_sar_num > 0 && track->video->i_sar_den > 0
                                 ? double(track->video->i_sar_num) / track->video->i_sar_den
                                 : 1.0;
        // A server's file may claim any ratio; an absurd one is drawn with square pixels.
        if (!(pixelAspect >= 0.1 && pixelAspect <= 10.0))
            pixelAspect = 1.0;
        shape = QSize(std::max(1, int(std::lround(track->video->i_width * pixelAspect))),
                      int(track->video->i_height));
    }
    if (tracks)
        libvlc_media_tracks_release(tracks, count);
    libvlc_media_release(media);
    return shape;
}

void ZlvVlcPlayer::handleFrame(quint64 generation) {
    m_frames->frameNotificationTaken();
    if (generation != m_generation.load())
        return;
    // libVLC hands over pictures in a padded buffer (640 x 386 for a 640 x 360 picture) with the
    // visible picture scaled into all of it; only the video track tells the picture's own size and
    // its pixels' shape. For HLS libVLC learns them a picture or two after drawing starts, so those
    // first pictures are held back rather than shown squeezed; a stream whose track never tells is
    // shown in the buffer's shape after a moment.
    const std::optional<QSize> shape = trackShape();
    if (!shape && !m_shapeWaitOver) {
        stepForShape();
        if (!m_shapeWait.isActive())
            m_shapeWait.start();
        return;
    }
    showLatestFrame(shape);
}

bool ZlvVlcPlayer::stepForShape() {
    // libVLC learns the track's size only as it reads on, which a paused player (one cued on its
    // first picture) does not. Stepping on a picture at a time, it shows those it has decoded
    // already (several), then reads again.
    if (m_shapeSteps >= kMaxShapeSteps || libvlc_media_player_get_state(m_player.get()) != libvlc_Paused)
        return false;
    ++m_shapeSteps;
    libvlc_media_player_next_frame(m_player.get());
    return true;
}

void ZlvVlcPlayer::showLatestFrame(std::optional<QSize> shape) {
    m_shapeWait.stop();
    m_shownFrame = m_frames->latestFrame();
    const QSize size = shape.value_or(m_shownFrame.size());
    if (!size.isEmpty() && size != m_videoSize) {
        m_videoSize = size;
        Q_EMIT videoSizeChanged(size);
    }
    Q_EMIT frameReady();
}

bool ZlvVlcPlayer::makeItem(const QString &address, int depth, Item &item) const {
    // libVLC reaches the network only through the relay, which follows no redirect to a local file.
    const QByteArray relayed = depth <= kMaxPlaylistDepth ? relayedMrl(address) : QByteArray();
    if (!relayed.isEmpty() && m_instance)
        item.media.reset(libvlc_media_new_location(m_instance.get(), relayed.constData()));
    if (!item.media) {
        refuse(address);
        return false;
    }
    item.address = address;
    item.depth = depth;
    return true;
}

void ZlvVlcPlayer::refuse(const QString &address) const {
    // The scheme is enough to see why; the rest of a server's address may carry keys.
    const QString scheme = QUrl(address.trimmed()).scheme();
    qDebug().noquote()
        << u"player %1: refused to open an address with the scheme \"%2\"; only http and https are played"_s
               .arg(m_id)
               .arg(scheme);
}

bool ZlvVlcPlayer::currentIsLoaded() const {
    return m_current >= 0 && m_current < count() && !m_currentRemoved &&
           m_items[static_cast<size_t>(m_current)].media.get() == m_loaded;
}

bool ZlvVlcPlayer::open(const QString &address, bool autoStart) {
    return openPlaylist({address}, autoStart);
}

bool ZlvVlcPlayer::openPlaylist(const QStringList &addresses, bool autoStart) {
    if (m_released || !m_player)
        return false;
    std::vector<Item> items;
    for (const auto &address : addresses) {
        Item item;
        if (makeItem(address, 0, item))
            items.push_back(std::move(item));
    }
    if (items.empty())
        return false;
    libvlc_media_player_stop(m_player.get());
    m_items = std::move(items);
    m_pendingSeek = -1;
    load(0);
    if (autoStart)
        startPlayback();
    return true;
}

void ZlvVlcPlayer::load(int index) {
    m_current = index;
    m_currentRemoved = false;
    m_started = false;
    m_pauseOnStart = false;
    m_shapeWait.stop();
    m_shapeWaitOver = false;
    m_shapeSteps = 0;
    m_completed = false;
    m_playing = false;
    m_position = 0;
    m_duration = 0;
    libvlc_media_t *media = m_items[static_cast<size_t>(index)].media.get();
    libvlc_media_player_set_media(m_player.get(), media);
    m_loaded = media;
    // After set_media: the earlier medium's input has ended, all its events are already queued.
    m_generation.fetch_add(1);
    reportIndex();
}

void ZlvVlcPlayer::startPlayback() {
    if (libvlc_media_player_play(m_player.get()) != 0)
        qWarning().noquote() << u"player %1: playback could not start"_s.arg(m_id);
}

void ZlvVlcPlayer::reportIndex() {
    const quint64 generation = m_generation.load();
    post([this, generation] {
        if (generation == m_generation.load())
            Q_EMIT currentIndexChanged(m_current);
    });
}

void ZlvVlcPlayer::play() {
    if (m_released || !m_player || m_items.empty())
        return;
    if (m_current < 0 || m_current >= count())
        m_current = std::clamp(m_current, 0, count() - 1);
    m_pauseOnStart = false;
    const libvlc_state_t state = libvlc_media_player_get_state(m_player.get());
    // A medium that ended or failed cannot be resumed, only opened again.
    if (!currentIsLoaded() || m_completed || state == libvlc_Ended || state == libvlc_Error)
        load(m_current);
    startPlayback();
}

void ZlvVlcPlayer::pause() {
    if (m_released || !m_player)
        return;
    libvlc_media_player_set_pause(m_player.get(), 1);
}

void ZlvVlcPlayer::togglePlayPause() {
    if (m_playing)
        pause();
    else
        play();
}

void ZlvVlcPlayer::stop() {
    if (m_released || !m_player)
        return;
    m_completed = false;
    m_started = false;
    libvlc_media_player_stop(m_player.get());
}

void ZlvVlcPlayer::seek(qint64 positionMs) {
    if (m_released || !m_player)
        return;
    positionMs = std::max<qint64>(positionMs, 0);
    if (!m_started || m_completed) {
        m_pendingSeek = positionMs;
        // Reported from now on: where playback will start, not the start of the medium.
        m_position = positionMs;
        return;
    }
    libvlc_media_player_set_time(m_player.get(), positionMs);
}

void ZlvVlcPlayer::next() {
    if (m_released || !m_player)
        return;
    const int nextIndex = m_currentRemoved ? m_current : m_current + 1;
    if (nextIndex < 0 || nextIndex >= count())
        return;
    m_pendingSeek = -1;
    load(nextIndex);
    startPlayback();
}

void ZlvVlcPlayer::playAt(int index) {
    if (m_released || !m_player || index < 0 || index >= count())
        return;
    m_pendingSeek = -1;
    load(index);
    startPlayback();
}

void ZlvVlcPlayer::cueAt(int index) {
    if (m_released || !m_player || index < 0 || index >= count())
        return;
    playAt(index);
    m_pauseOnStart = true;
}

void ZlvVlcPlayer::setRate(double rate) {
    if (m_released || !m_player || !(rate > 0.0) || !std::isfinite(rate))
        return;
    if (libvlc_media_player_set_rate(m_player.get(), static_cast<float>(rate)) != 0)
        return;
    m_rate = rate;
    post([this, rate] { Q_EMIT rateChanged(rate); });
}

void ZlvVlcPlayer::setVolume(double volume) {
    if (m_released || !m_player || !std::isfinite(volume))
        return;
    const int percent = static_cast<int>(std::lround(std::clamp(volume, 0.0, 200.0)));
    // Not every audio output reports volume changes (the silent one of the tests never does), so
    // the setting is reported here as well; libVLC's own reports follow through the events.
    libvlc_audio_set_volume(m_player.get(), percent);
    post([this, percent] { reportVolume(percent); });
}

void ZlvVlcPlayer::reportVolume(double volume) {
    volume = roundedVolume(volume);
    if (volume == m_volume)
        return;
    m_volume = volume;
    Q_EMIT volumeChanged(volume);
}

bool ZlvVlcPlayer::insert(int index, const QString &address) {
    if (m_released || !m_player)
        return false;
    Item item;
    if (!makeItem(address, 0, item))
        return false;
    index = std::clamp(index, 0, count());
    m_items.insert(m_items.begin() + index, std::move(item));
    if (m_current < 0)
        return true;
    if (index == m_current && m_currentRemoved) {
        // Takes the removed item's place; play() opens it.
        m_currentRemoved = false;
        m_loaded = nullptr;
        return true;
    }
    if (index <= m_current) {
        ++m_current;
        reportIndex();
    }
    return true;
}

void ZlvVlcPlayer::remove(int index) {
    if (m_released || index < 0 || index >= count())
        return;
    m_items.erase(m_items.begin() + index);
    if (index < m_current) {
        --m_current;
        reportIndex();
    } else if (index == m_current) {
        m_currentRemoved = true;
    }
}

bool ZlvVlcPlayer::replace(int index, const QString &address) {
    if (m_released || !m_player || index < 0 || index >= count())
        return false;
    Item item;
    if (!makeItem(address, 0, item))
        return false;
    m_items[static_cast<size_t>(index)] = std::move(item);
    if (index == m_current) {
        // What plays goes on; the next play() opens the new item.
        m_currentRemoved = false;
        m_loaded = nullptr;
    }
    return true;
}

void ZlvVlcPlayer::release() {
    if (m_released)
        return;
    m_released = true;
    if (m_player) {
        detachEvents();
        // Joins libVLC's threads; their callbacks only post, so this cannot wait on us.
        libvlc_media_player_stop(m_player.get());
        m_player.reset();
    }
    m_shapeWait.stop();
    m_frames.reset();
    m_shownFrame = QImage();
    m_items.clear();
    m_loaded = nullptr;
    m_playing = false;
    m_instance.reset();
    // After libVLC has stopped: nothing reads from the session's connections any more.
    ZlvVlcRelay::closeSession(m_relaySession);
}

QStringList ZlvVlcPlayer::addresses() const {
    QStringList list;
    for (const auto &item : m_items)
        list.append(item.address);
    return list;
}

QImage ZlvVlcPlayer::latestFrame() const {
    return m_shownFrame;
}

QByteArray ZlvVlcPlayer::relayedMrl(const QString &address) const {
    return m_released ? QByteArray() : ZlvVlcAddress::toRelayedMrl(address, m_relaySession);
}

quint64 ZlvVlcPlayer::frameCount() const {
    return m_frames ? m_frames->frameCount() : 0;
}
