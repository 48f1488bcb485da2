#pragma once

#include "app/pages/home/model/homebaritem.h"
#include "platform/ui/zlvtap.h"

#include <QWidget>

// One row of the home tab column: the tab's title centred in white on a diagonal gradient from
// the item's start colour (top left) to its end colour (bottom right).
class ZLVHomeTabRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit ZLVHomeTabRow(QWidget *parent = nullptr);
    ~ZLVHomeTabRow() override;

    void setItem(const HomeBarItem &item);
    [[nodiscard]] const HomeBarItem &item() const { return m_item; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    HomeBarItem m_item;
    ZlvTap m_tap;
};
