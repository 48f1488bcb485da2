#pragma once

#include "account/mine/viewmodel/zlvzelvocoinslayoutbuttonitem.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <optional>

class QFrame;
class QGridLayout;
class QLabel;
class QMargins;
class QScrollArea;
class QWidget;
class ZlvCardBox;
class ZlvNetworkImage;

// What the two coins pages share: their title bar, the balance badge, the server-configured
// picture buttons and the way such a button jumps and reports.
class ZLVCoinsPageKit final {
public:
    ZLVCoinsPageKit() = delete;

    // Fills `page` with the pages' pale pink.
    static void fillPage(QWidget *page);
    // The bar with the white back arrow and the centred white title; the back control prints
    // "点击返回键" and leaves `page` (its navigator when it can go back, else native code).
    [[nodiscard]] static QWidget *titleBar(QWidget *page, const QString &title, const QColor &color);
    static void goBack(QWidget *page);
    // The badge picture, 150 wide, with the balance centred on it.
    [[nodiscard]] static QWidget *balanceBadge(const QString &asset, qint64 amount, QWidget *parent);
    // The button's picture; a tap runs `tapped`. `size` may leave the height free (0): it then
    // follows the picture. Nothing without a button.
    [[nodiscard]] static ZlvNetworkImage *
    pictureButton(const std::optional<ZLVZelvoCoinsLayoutButtonItem> &button, const QSize &size,
                  QWidget *parent);
    // Prints "跳转：" and the target, jumps there, then sends the click report.
    static void jumpAndReport(const QString &eventTarget, const QString &page, const QString &tag);
    // A plain-text label with `style` on a clear background.
    [[nodiscard]] static QLabel *label(const QString &value, const QString &style, QWidget *parent);
    // `widget` in the one cell of `stack`, `margins` away from the cell's edges (at its own size
    // along the aligned directions); later ones lie above earlier ones.
    static void placeAt(QWidget *widget, const QMargins &margins, Qt::Alignment alignment,
                        QGridLayout *stack);
    // The page's vertical list, drawn on the page's own background.
    [[nodiscard]] static QScrollArea *bodyScroll(const QString &name, QWidget *parent);
    // Shows `body` in `scroll` at the same position. The old body may hold the control whose tap
    // led here: it goes once that tap is over.
    static void replaceBody(QScrollArea *scroll, QWidget *body);
    // A white box with the pages' pink frame; `name` is its object name.
    [[nodiscard]] static ZlvCardBox *framedBox(const QString &name, QWidget *parent);
    // The centred loading text.
    [[nodiscard]] static QLabel *loadingLabel(const QString &text, const QString &name);
    // The card picture address with the page's resize suffix.
    [[nodiscard]] static QString resized(const QString &address, int width, int height);
};
