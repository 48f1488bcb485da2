#pragma once

#include "account/medal/model/medal.h"
#include "platform/ui/zlvtap.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QToolButton;
class ZLVMedalViewModel;
class ZlvElidedLabel;
class ZlvNetworkImage;

// One medal of a medal grid: its square picture (with the confirm mask while it is picked) and,
// below it, the confirm button, the wearing badge or its name. Taps act on the given view model;
// the click reports name `page`.
class ZLVMedalCell final : public QWidget {
    Q_OBJECT
public:
    ZLVMedalCell(std::shared_ptr<Medal> medal, ZLVMedalViewModel *viewModel, QString page,
                 QWidget *parent = nullptr);
    ~ZLVMedalCell() override;

    [[nodiscard]] const std::shared_ptr<Medal> &medal() const { return m_medal; }
    // Shows the part below the picture that the medal's flags call for.
    void refresh();

    [[nodiscard]] QToolButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] QLabel *wearingBadge() const { return m_badge; }
    [[nodiscard]] ZlvElidedLabel *nameLabel() const { return m_name; }
    [[nodiscard]] QLabel *confirmMask() const { return m_mask; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void tapped();
    void handToNative() const;

    std::shared_ptr<Medal> m_medal;
    QPointer<ZLVMedalViewModel> m_viewModel;
    QString m_page;
    ZlvNetworkImage *m_picture = nullptr;
    QLabel *m_mask = nullptr;
    QToolButton *m_confirm = nullptr;
    QLabel *m_badge = nullptr;
    ZlvElidedLabel *m_name = nullptr;
    ZlvTap m_tap;
};
