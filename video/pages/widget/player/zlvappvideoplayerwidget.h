#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class Pavrik;
class PavrikController;
class VideoDetailVM;
class ZlvPhoneVideoController;

// The detail page's player on phone platforms: plays the address through the Pavrik player, records
// the watch progress when a video ends and when the player goes, moves on to the next episode at
// the end, and buys a knowledge video with coins from the pay overlay. It owns its controller pair.
class ZLVAPPVideoPlayerWidget final : public QWidget {
    Q_OBJECT
public:
    // `viewModel` outlives the player (the page owns both).
    ZLVAPPVideoPlayerWidget(QString url, VideoDetailVM &viewModel, QWidget *parent = nullptr);
    ~ZLVAPPVideoPlayerWidget() override;

    [[nodiscard]] const QString &url() const { return m_url; }
    // A new play address from a load: a new controller pair plays it from the start.
    void setUrl(const QString &url);

    [[nodiscard]] PavrikController *pavrikController() const { return m_pavrikController.get(); }
    [[nodiscard]] ZlvPhoneVideoController *videoController() const { return m_videoController.get(); }
    [[nodiscard]] Pavrik *pavrik() const { return m_pavrik; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PavrikController *_buildController();
    void onPlayComplete();
    void _doBuyVideoAction();

    QString m_url;
    VideoDetailVM &m_viewModel;
    std::unique_ptr<PavrikController> m_pavrikController;
    std::unique_ptr<ZlvPhoneVideoController> m_videoController;
    Pavrik *m_pavrik = nullptr;
};
