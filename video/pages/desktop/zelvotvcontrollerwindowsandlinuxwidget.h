#pragma once

#include <QString>
#include <QWidget>

class VideoDetailVM;
class ZelvoTVControllerWindowsAndLinuxWidgetState;

// The desktop player of the detail page's player slot: the play address and the page's view
// model. Its state owns the libVLC player and the controller; a new address given later reaches
// the same player, which opens it at the next build.
class ZelvoTVControllerWindowsAndLinuxWidget final : public QWidget {
    Q_OBJECT
public:
    // `viewModel` must outlive this view.
    ZelvoTVControllerWindowsAndLinuxWidget(const QString &url, VideoDetailVM &viewModel,
                                           QWidget *parent = nullptr);
    ~ZelvoTVControllerWindowsAndLinuxWidget() override;

    [[nodiscard]] const QString &url() const { return m_url; }
    void setUrl(const QString &url);
    // The video of the address on show was chosen again: once it has ended, it plays again from
    // its start (a rebuild with the same address opens nothing).
    void playAgainIfEnded();
    [[nodiscard]] VideoDetailVM &viewModel() const { return m_viewModel; }
    [[nodiscard]] ZelvoTVControllerWindowsAndLinuxWidgetState *state() const { return m_state; }

private:
    QString m_url;
    VideoDetailVM &m_viewModel;
    ZelvoTVControllerWindowsAndLinuxWidgetState *m_state = nullptr;
};
