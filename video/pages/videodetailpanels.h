#pragma once

#include "platform/core/zlvvaluenotifier.h"

#include <QColor>
#include <QString>
#include <optional>

class QWidget;
class VideoDetailVM;
class ZlvElidedLabel;
class ZlvHorizontalStrip;

// The detail page's information panels and episode lists under the player: the first panel
// (label chip, title, collection icon), the second (play count, episode summary, introduction
// toggle and text), the landscape episode strip of numbered cells and the card strips "选集",
// "往季节目" and "周边视频". Each listens to its own value of the view model and draws itself
// again when it changes; a tap on a cell loads another video into the same page.
class VideoDetailPanels final {
public:
    static constexpr int kEpisodeCell = 60;
    static constexpr int kCardWidth = 162;
    static constexpr int kCardSpacing = 12;

    VideoDetailPanels() = delete;

    [[nodiscard]] static QWidget *buildVideoInfo1(VideoDetailVM &viewModel, bool isPortrait, QWidget *parent);
    [[nodiscard]] static QWidget *buildVideoInfo2(VideoDetailVM &viewModel,
                                                  ZlvValueNotifier<bool> &showIntroduction, bool isPortrait,
                                                  QWidget *parent);
    [[nodiscard]] static QWidget *buildVideoInfo3(VideoDetailVM &viewModel, QWidget *parent);
    [[nodiscard]] static QWidget *buildPortraitSelectedWorks(VideoDetailVM &viewModel, QWidget *parent);
    [[nodiscard]] static QWidget *buildHistoryShows(VideoDetailVM &viewModel, QWidget *parent);
    [[nodiscard]] static QWidget *buildVideoInfo4(VideoDetailVM &viewModel, bool isPortrait, QWidget *parent);
    // The collection icon; it shows the view model's collection state of the current video.
    [[nodiscard]] static QWidget *buildCollectionUI(VideoDetailVM &viewModel, bool collected,
                                                    QWidget *parent);
    // A cover picture from the network, with the grey placeholder while it loads.
    [[nodiscard]] static QWidget *buildPlaceholder(const std::optional<QString> &url, QWidget *parent);
    // The label chip of a video type; nullptr when the type has no label.
    [[nodiscard]] static QWidget *labelChip(const std::optional<QString> &videoType, int pixelSize,
                                            const QColor &textColor, QWidget *parent);
    // The main text colour, and a text of the panels (pixel size 0: the default size).
    [[nodiscard]] static QColor fontColor();
    [[nodiscard]] static ZlvElidedLabel *text(const QString &value, int pixelSize, const QColor &color,
                                              int maxLines, QWidget *parent);
    // The strip's scroll offset once its items are laid out.
    static void scrollStripTo(ZlvHorizontalStrip *strip, int offset);
};
