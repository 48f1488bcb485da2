#pragma once

#include <QWidget>

class ZlvElidedLabel;
class ZlvNetworkImage;

// One cell of the promotion box: the position's name in white above the picture of its first
// entry (the placeholder when it has none). A tap runs `clicked`.
class ZLVMallHomePromotionCell final : public QWidget {
    Q_OBJECT
public:
    ZLVMallHomePromotionCell(const QString &name, const QString &imageUrl, QWidget *parent = nullptr);
    ~ZLVMallHomePromotionCell() override;

    [[nodiscard]] ZlvElidedLabel *nameLabel() const { return m_name; }
    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }

Q_SIGNALS:
    void clicked();

private:
    ZlvElidedLabel *m_name;
    ZlvNetworkImage *m_picture;
};
