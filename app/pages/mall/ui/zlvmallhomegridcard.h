#pragma once

#include <QWidget>

class ZlvElidedLabel;
class ZlvNetworkImage;
struct ZLVMallHomeItem;

// One goods card of the mall grids: picture, name, description, the price before discount struck
// through, and the selling price with the number sold. Every text is painted as it is.
class ZLVMallHomeGridCard final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMallHomeGridCard(const ZLVMallHomeItem &item, QWidget *parent = nullptr);
    ~ZLVMallHomeGridCard() override;

    // "￥" + the price, written with a decimal point: 12 -> "￥12.0", 9.9 -> "￥9.9".
    [[nodiscard]] static QString priceText(double price);

    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }
    [[nodiscard]] ZlvElidedLabel *nameLabel() const { return m_name; }
    [[nodiscard]] ZlvElidedLabel *descLabel() const { return m_desc; }
    [[nodiscard]] ZlvElidedLabel *oriPriceLabel() const { return m_oriPrice; }
    [[nodiscard]] ZlvElidedLabel *perPriceLabel() const { return m_perPrice; }
    [[nodiscard]] ZlvElidedLabel *salesLabel() const { return m_sales; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ZlvNetworkImage *m_picture;
    ZlvElidedLabel *m_name;
    ZlvElidedLabel *m_desc;
    ZlvElidedLabel *m_oriPrice;
    ZlvElidedLabel *m_perPrice;
    ZlvElidedLabel *m_sales;
};
