#pragma once

#include "platform/ui/zlvtap.h"

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>
#include <functional>

// The backdrop of the account dialogs: fills its parent, shows a Gaussian blur (sigma 3, clamped
// edges) of everything that lies behind it, covers that with black at 54 % painted at 70 %
// opacity, and calls onTap when tapped. Widgets stacked above it (the dialog's box) are not
// part of what it blurs. What lies behind is captured on the UI thread and blurred on a worker
// thread, so opening a dialog does not hold up the event loop (and the requests in flight); the
// worker writes only into memory the UI thread set aside for it, so however many threads the pool
// has and however often a dialog opens, none of them keeps a frame's worth of freed memory.
class ZLVBackdropFilterBlur final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kSigma = 3.0;
    static constexpr double kOpacity = 0.7;
    static constexpr QRgb kBoxColor = 0x8A000000;

    explicit ZLVBackdropFilterBlur(std::function<void()> onTap, QWidget *parent = nullptr);
    ~ZLVBackdropFilterBlur() override;

    // Captures what lies behind again and blurs it (the backdrop is captured when shown and
    // resized); the picture follows once the blur is done.
    void refreshBackdrop();
    // The blurred picture of what lies behind, in device pixels.
    [[nodiscard]] const QImage &backdrop() const { return m_backdrop; }
    // A capture or its blur is still to come.
    [[nodiscard]] bool isBlurring() const;

    // Separable Gaussian blur with clamped edges; `sigma` in pixels of `image`.
    [[nodiscard]] static QImage gaussianBlur(const QImage &image, double sigma);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fillParent();
    void scheduleRefresh();
    [[nodiscard]] QImage captureBehind() const;

    std::function<void()> m_onTap;
    QImage m_backdrop;
    ZlvTap m_tap;
    // The latest blur only: a new capture replaces the future it watches.
    QFutureWatcher<QImage> m_blur;
    bool m_refreshPending = false;
    bool m_blurring = false;
};
