#pragma once

#include "account/mine/viewmodel/zlvzelvocoinssigninitem.h"
#include "platform/ui/zlvtap.h"

#include <QWidget>

#include <functional>
#include <optional>

// The sign-in success popup: a dimmed cover over the whole of its parent, following its size (a
// tap on it closes), with a box that tells tomorrow's reward and a confirm button that closes it.
class ZLVPopSigninSuccessHint final : public QWidget {
    Q_OBJECT
public:
    ZLVPopSigninSuccessHint(std::function<void()> onClose,
                            std::optional<ZlvZelvoCoinsSigninItem> tomorrowItem, QWidget *parent = nullptr);

    // "明日签到可以获得<reward>积分", 0 without a day of tomorrow.
    [[nodiscard]] static QString rewardText(const std::optional<ZlvZelvoCoinsSigninItem> &tomorrowItem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void requestClose();

    std::function<void()> m_onClose;
    QWidget *m_box = nullptr;
    ZlvTap m_tap;
};
