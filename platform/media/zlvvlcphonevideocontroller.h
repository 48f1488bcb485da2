#pragma once

#include "platform/media/zlvphonevideocontroller.h"
#include "platform/media/zlvvlchandles.h"

#include <memory>

class ZlvVlcPlayer;

// The phone video controller played by libVLC (the desktop builds use it when they run the phone
// player, and so can tests). initialise() reads the medium's duration and size with libVLC's
// parser without starting playback.
//
// Threads: UI thread only. libVLC's parser reports on its own thread; that callback only posts
// to this object (Qt::QueuedConnection). The player's events arrive through ZlvVlcPlayer, which
// hands them over in the same way.
//
// libVLC does not say which stretches are loaded; the value's buffered range runs from the start
// to the furthest position played so far.
class ZlvVlcPhoneVideoController final : public ZlvPhoneVideoController {
    Q_OBJECT
public:
    explicit ZlvVlcPhoneVideoController(const QString &address, QObject *parent = nullptr);
    ~ZlvVlcPhoneVideoController() override;

    [[nodiscard]] QWidget *createVideoView(QWidget *parent) override;
    [[nodiscard]] ZlvVlcPlayer *player() const { return m_player.get(); }

protected:
    void startInitialising() override;
    void applyPlay() override;
    void applyPause() override;
    void applySeek(ZlvPhoneVideoValue::Time position) override;
    void applyVolume(double volume) override;
    void applyPlaybackSpeed(double speed) override;
    void disposePlayer() override;

private:
    static void onParsed(const libvlc_event_t *event, void *opaque);
    void handleParsed();
    void fail();
    void stopParsing();
    void connectPlayer();

    std::unique_ptr<ZlvVlcPlayer> m_player;
    ZlvVlcMediaHandle m_parsing;
};
