#pragma once

#include <QPixmap>
#include <QWidget>

class QToolButton;
class QVBoxLayout;
class ZlvElidedLabel;
class ZlvNetworkImage;

// What the medal wall and the medal wearing page share: the blue title bar "达人徽章" with its back
// control, the ground (#20A8F0 with a picture across the top), the signed-in user's avatar and
// name, and the white content box. Pages fill contentLayout() and add what goes below the box.
class ZLVMedalScaffold final : public QWidget {
    Q_OBJECT
public:
    ZLVMedalScaffold(const QString &groundAsset, const QSize &backIconSize, QWidget *parent = nullptr);
    ~ZLVMedalScaffold() override;

    [[nodiscard]] QVBoxLayout *contentLayout() const { return m_contentLayout; }
    // The page's column below the content box.
    [[nodiscard]] QVBoxLayout *pageLayout() const { return m_pageLayout; }
    [[nodiscard]] QToolButton *backButton() const { return m_back; }
    [[nodiscard]] ZlvNetworkImage *avatar() const { return m_avatar; }
    [[nodiscard]] ZlvElidedLabel *babyName() const { return m_name; }

Q_SIGNALS:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showUser();

    QPixmap m_ground;
    QToolButton *m_back = nullptr;
    ZlvNetworkImage *m_avatar = nullptr;
    ZlvElidedLabel *m_name = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
};
