#pragma once

#include "platform/core/zlvchangenotifier.h"
#include "platform/media/zlvphonevideocontroller.h"
#include "video/pages/widget/player/pavrikprogresscolors.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// One phone video's playback settings, the program's free-preview and pay fields and the
// full-screen flag. It notifies only when the full-screen flag changes. The video controller
// belongs to the caller, which also disposes it; the controller turns looping off, initialises the
// video when needed and starts playing as soon as it is made.
class PavrikController final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    using Time = ZlvPhoneVideoValue::Time;
    // Builds the view shown beneath the video (once inline, once more in full screen).
    using ViewBuilder = std::function<QWidget *(QWidget *parent)>;

    struct Options {
        ZlvPhoneVideoController *videoController = nullptr;
        double aspectRatio = 16.0 / 9.0;
        PavrikProgressColors progressColors{Qt::red, Qt::gray, Qt::red, Qt::darkGray};
        ViewBuilder placeholder;
        QList<double> playbackSpeeds;
        std::optional<QString> videoType;
        std::optional<Time> vipVideoFreeTime;
        bool needToPay = false;
        std::optional<QString> audioCover;
        std::function<void()> onPlayComplete;
        std::function<void()> onBuyVideo;
    };

    explicit PavrikController(Options options, QObject *parent = nullptr);
    ~PavrikController() override;

    // The controller of the nearest PavrikControllerProvider at `widget` or above (never null
    // beneath a provider).
    [[nodiscard]] static PavrikController *of(const QWidget *widget);

    [[nodiscard]] ZlvPhoneVideoController *videoController() const { return m_videoController; }
    [[nodiscard]] double aspectRatio() const { return m_options.aspectRatio; }
    [[nodiscard]] const PavrikProgressColors &progressColors() const { return m_options.progressColors; }
    [[nodiscard]] const ViewBuilder &placeholder() const { return m_options.placeholder; }
    [[nodiscard]] const QList<double> &playbackSpeeds() const { return m_options.playbackSpeeds; }
    [[nodiscard]] const std::optional<QString> &videoType() const { return m_options.videoType; }
    [[nodiscard]] const std::optional<Time> &vipVideoFreeTime() const { return m_options.vipVideoFreeTime; }
    [[nodiscard]] bool needToPay() const { return m_options.needToPay; }
    // After a purchase; nobody is notified.
    void setNeedToPay(bool needToPay) { m_options.needToPay = needToPay; }
    [[nodiscard]] const std::optional<QString> &audioCover() const { return m_options.audioCover; }
    // Runs the play-complete callback once for each end of playback, however many control sets
    // (inline and full screen) report it; armPlayComplete() says playback is before the end again.
    void onPlayComplete();
    void armPlayComplete() { m_playCompleteArmed = true; }
    [[nodiscard]] bool hasBuyVideo() const { return bool(m_options.onBuyVideo); }
    void onBuyVideo() const;

    void play(ZlvPhoneVideoController::Done done = {});
    void pause(ZlvPhoneVideoController::Done done = {});
    void seekTo(Time position, ZlvPhoneVideoController::Done done = {});
    [[nodiscard]] bool isPlaying() const;

    [[nodiscard]] bool isFullScreen() const { return m_isFullScreen; }
    // Without notifying (the player view keeps a new controller in step with its page).
    void setFullScreenQuietly(bool fullScreen) { m_isFullScreen = fullScreen; }
    void toggleFullScreen();
    void exitFullScreen();

private:
    void _initialize();

    Options m_options;
    QPointer<ZlvPhoneVideoController> m_videoController;
    bool m_isFullScreen = false;
    bool m_playCompleteArmed = true;
};
