#pragma once

#include <QWidget>

class QScrollArea;
class ZlvVirtualList;
class VideoDetailVM;
class ItemRecommend;
class VideoInfo;

// The right frame of the detail page's landscape arrangements: one scrolling list of the open-VIP
// card, section titles, recommended items and video items, drawn from the view model's right
// list. At its first drawing and after every change of the session it lets the view model adjust
// the open-VIP card (inserted for a signed-out user, removed for a VIP member).
class VideoDetailRightFrame final : public QWidget {
    Q_OBJECT
public:
    explicit VideoDetailRightFrame(VideoDetailVM &viewModel, QWidget *parent = nullptr);
    ~VideoDetailRightFrame() override;

    [[nodiscard]] QScrollArea *list() const { return m_scroll; }
    [[nodiscard]] ZlvVirtualList *entryList() const { return m_entries; }
    // The entries drawn (those near the view), top to bottom.
    [[nodiscard]] QList<QWidget *> entries() const;

private:
    void _buildRightFrame();
    void _buildRightList();
    QWidget *_buildOpenVipWidget();
    QWidget *_buildItemsTitle(const QString &title);
    QWidget *_buildRecommendItem(const ItemRecommend &item);
    QWidget *_buildRecommendVideoItem(const VideoInfo &item);

    VideoDetailVM &m_viewModel;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    ZlvVirtualList *m_entries = nullptr;
};
