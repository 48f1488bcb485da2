#pragma once

#include "platform/ui/zlvtap.h"

#include <QLabel>

class HomeTopBarViewModel;

// What the home pane shows while there are no tabs: "正在加载数据......" while the tab list is on
// its way, "加载失败，点击重试" once it failed, and a tap on that asks for the list again. It paints
// a ground of its own and the text in the theme's colours, so it reads the same whatever is behind
// it; the label holds the text shown.
class ZLVHomeTabListStatus final : public QLabel {
    Q_OBJECT
public:
    explicit ZLVHomeTabListStatus(HomeTopBarViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVHomeTabListStatus() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuild();

    HomeTopBarViewModel *m_viewModel;
    ZlvTap m_tap;
};
