#pragma once

#include "platform/ui/zlvtap.h"

#include <QWidget>

// A plain area that reports a click (press and release inside it); the mine screen's rows and
// tiles are made of it. It paints nothing: the box it lies on (a ZlvCardBox) gives the colour.
class ZLVMineTapArea final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVMineTapArea(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ZlvTap m_tap;
};
