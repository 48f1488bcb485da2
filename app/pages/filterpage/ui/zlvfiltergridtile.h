#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class ZlvElidedLabel;
class ZlvNetworkImage;
struct VideoItem;

// One album card of the filter grid: the cover with its badge, the title and the subtitle.
class ZLVFilterGridTile final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 170;
    static constexpr int kCoverHeight = 110;

    ZLVFilterGridTile(const VideoItem &item, std::function<void()> onTap, QWidget *parent = nullptr);
    ~ZLVFilterGridTile() override;

    [[nodiscard]] ZlvNetworkImage *cover() const { return m_cover; }
    // Null when the card has no badge.
    [[nodiscard]] QLabel *badge() const { return m_badge; }
    [[nodiscard]] QString titleText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZlvNetworkImage *m_cover = nullptr;
    QLabel *m_badge = nullptr;
    ZlvElidedLabel *m_title = nullptr;
};
