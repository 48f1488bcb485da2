/*
 * Plays through a ZlvVlcPlayer and reads duration and size from a second medium that is only
 * parsed. Initialising opens the player without starting it, then parses; the result is queued to
 * the UI thread, stored in the value, and the waiting callers are released. The player's signals
 * are each folded into a copy of the value, which setValue() publishes.
 */
#include "platform/media/zlvvlcphonevideocontroller.h"

#include "platform/media/zlvvlcengine.h"
#include "platform/media/zlvvlcplayer.h"
#include "platform/media/zlvvlcsurface.h"

#include <QDebug>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Labels for diagnostics, apart from the ids the pages give their players.
int nextPlayerId() {
    static std::atomic<int> next{1000};
    return next.fetch_add(1);
}

constexpr int kParseTimeoutMs = 15000;
const QString kOpenFailed = u"The video could not be opened."_s;

} // namespace

ZlvVlcPhoneVideoController::ZlvVlcPhoneVideoController(const QString &address, QObject *parent)
    : ZlvPhoneVideoController(address, parent)
    , m_player(std::make_unique<ZlvVlcPlayer>(nextPlayerId())) {
    connectPlayer();
}

ZlvVlcPhoneVideoController::~ZlvVlcPhoneVideoController() {
    // Needed here, not left to the base destructor: by then m_player and the override of
    // disposePlayer() would be gone.
    dispose();
}

void ZlvVlcPhoneVideoController::connectPlayer() {
    ZlvVlcPlayer *player = m_player.get();
    connect(player, &ZlvVlcPlayer::positionChanged, this, [this](qint64 positionMs, qint64 durationMs) {
        using Time = ZlvPhoneVideoValue::Time;
        auto v = value();
        v.position = std::chrono::milliseconds(positionMs);
        // The player reports zero until it knows the length; that must not wipe out the duration
        // the parser found.
        if (durationMs > 0)
            v.duration = std::chrono::milliseconds(durationMs);
        // One range from the start, so its end is the furthest position played so far.
        const Time bufferedEnd = v.buffered.isEmpty() ? Time::zero() : v.buffered.constFirst().second;
        v.buffered = {{Time::zero(), std::max(bufferedEnd, v.position)}};
        setValue(v);
    });
    connect(player, &ZlvVlcPlayer::playbackChanged, this, [this](bool playing, bool completed) {
        auto v = value();
        v.isPlaying = playing;
        if (playing)
            v.isBuffering = false;
        if (completed) {
            // The last time report may fall short of the end: 9.8 s of 10 s becomes 10 s, while an
            // unknown duration of zero leaves the position alone.
            v.position = std::max(v.position, v.duration);
            v.isBuffering = false;
        }
        setValue(v);
        // Having ended, the player loads the medium anew here instead of resuming it.
        if (completed && v.isLooping)
            m_player->play();
    });
    connect(player, &ZlvVlcPlayer::bufferingChanged, this, [this](double percent) {
        auto v = value();
        v.isBuffering = percent < 100.0;
        setValue(v);
    });
    connect(player, &ZlvVlcPlayer::videoSizeChanged, this, [this](QSize size) {
        auto v = value();
        v.size = size;
        setValue(v);
    });
    connect(player, &ZlvVlcPlayer::errorOccurred, this, [this](const QString &description) {
        auto v = value();
        v.errorDescription = description;
        v.isPlaying = false;
        v.isBuffering = false;
        setValue(v);
    });
}

void ZlvVlcPhoneVideoController::startInitialising() {
    // Parsed through the relay as it is played, so that the parser follows no redirect elsewhere.
    const QByteArray mrl = m_player->relayedMrl(address());
    libvlc_instance_t *instance = ZlvVlcEngine::instance();
    // A refused address, a missing instance or a failed open() all leave m_parsing empty, which
    // the next test turns into one failure.
    if (!mrl.isEmpty() && instance && m_player->open(address(), false))
        m_parsing.reset(libvlc_media_new_location(instance, mrl.constData()));
    if (!m_parsing) {
        fail();
        return;
    }
    libvlc_event_attach(libvlc_media_event_manager(m_parsing.get()), libvlc_MediaParsedChanged,
                        &ZlvVlcPhoneVideoController::onParsed, this);
    // Nonzero means parsing did not start and no event will come; called directly, handleParsed()
    // finds a status other than done and fails the initialisation.
    if (libvlc_media_parse_with_options(m_parsing.get(), libvlc_media_parse_network, kParseTimeoutMs) != 0)
        handleParsed();
}

void ZlvVlcPhoneVideoController::fail() {
    auto v = value();
    v.errorDescription = kOpenFailed;
    setValue(v);
    // Last, so that the error is already in the value when the waiting callers run.
    finishInitialising();
}

void ZlvVlcPhoneVideoController::onParsed(const libvlc_event_t *, void *opaque) {
    // libVLC's parser thread: hand over and return.
    auto *self = static_cast<ZlvVlcPhoneVideoController *>(opaque);
    QMetaObject::invokeMethod(
        self, [self] { self->handleParsed(); }, Qt::QueuedConnection);
}

void ZlvVlcPhoneVideoController::handleParsed() {
    // A queued call may arrive after dispose() or after an earlier one ended this parse.
    if (!m_parsing || isDisposed() || !isInitialising())
        return;
    auto v = value();
    if (libvlc_media_get_parsed_status(m_parsing.get()) == libvlc_media_parsed_status_done) {
        v.isInitialized = true;
        v.duration =
            std::chrono::milliseconds(std::max<qint64>(libvlc_media_get_duration(m_parsing.get()), 0));
        libvlc_media_track_t **tracks = nullptr;
        const unsigned n = libvlc_media_tracks_get(m_parsing.get(), &tracks);
        for (unsigned i = 0; i < n; ++i) {
            // The first video track decides. Its size counts stored pixels; the player may later
            // report one corrected for their shape, such as 1440 wide with 4:3 pixels becoming
            // 1920.
            if (tracks[i]->i_type == libvlc_track_video && tracks[i]->video) {
                v.size = QSize(static_cast<int>(tracks[i]->video->i_width),
                               static_cast<int>(tracks[i]->video->i_height));
                break;
            }
        }
        if (tracks)
            libvlc_media_tracks_release(tracks, n);
    } else {
        stopParsing();
        fail();
        return;
    }
    stopParsing();
    setValue(v);
    finishInitialising();
}

void ZlvVlcPhoneVideoController::stopParsing() {
    if (!m_parsing)
        return;
    // Detached first, because stopping a parse can itself raise this event.
    libvlc_event_detach(libvlc_media_event_manager(m_parsing.get()), libvlc_MediaParsedChanged,
                        &ZlvVlcPhoneVideoController::onParsed, this);
    libvlc_media_parse_stop(m_parsing.get());
    m_parsing.reset();
}

void ZlvVlcPhoneVideoController::applyPlay() {
    m_player->play();
}

void ZlvVlcPhoneVideoController::applyPause() {
    m_player->pause();
}

// The cast truncates: 1999999 microseconds become 1999 ms.
void ZlvVlcPhoneVideoController::applySeek(ZlvPhoneVideoValue::Time position) {
    // libVLC seeks by whole milliseconds.
    m_player->seek(std::chrono::duration_cast<std::chrono::milliseconds>(position).count());
}

void ZlvVlcPhoneVideoController::applyVolume(double volume) {
    // The player counts in percent, so 0.5 becomes 50.
    m_player->setVolume(volume * 100.0);
}

void ZlvVlcPhoneVideoController::applyPlaybackSpeed(double speed) {
    m_player->setRate(speed);
}

QWidget *ZlvVlcPhoneVideoController::createVideoView(QWidget *parent) {
    return new ZlvVlcSurface(isDisposed() ? nullptr : m_player.get(), parent);
}

void ZlvVlcPhoneVideoController::disposePlayer() {
    // The parser reads through the player's relay session, which release() closes, so it has to
    // stop first.
    stopParsing();
    m_player->release();
}
