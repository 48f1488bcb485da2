#pragma once

#include "platform/ui/zlvtap.h"

#include <QWidget>
#include <functional>

// A plain area that runs its action on a left click (pressed and released inside). Children
// that do not take mouse events themselves pass their clicks on to it.
class ZlvSectionTapArea final : public QWidget {
public:
    explicit ZlvSectionTapArea(QWidget *parent = nullptr);
    ~ZlvSectionTapArea() override;

    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> m_onTap;
    ZlvTap m_tap;
};
