/*
 * Builds the widgets that make up a coins page and handles leaving it and jumping from it. The
 * functions are static and keep no state, so a page holds on to whatever it needs later. A page is
 * coloured by fillPage, gets a title bar and a scroll area, and then has its content swapped
 * through replaceBody whenever it is rebuilt. Viewport, body and holders stay unfilled so that the
 * page's colour is seen behind them. pictureButton connects no tap itself; the caller does that.
 */
#include "account/mine/ui/zlvcoinspagekit.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvtap.h"
#include "routes/zlvmethodchannel.h"
#include "uikit/utils/zlvreportutil.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kCoinsTitleBarHeight = 56;
constexpr int kBadgeWidth = 150;
} // namespace

// A plain QWidget paints its Window colour only with autoFillBackground on, so both the flag and
// the palette entry are needed.
void ZLVCoinsPageKit::fillPage(QWidget *page) {
    page->setAutoFillBackground(true);
    QPalette pink = page->palette();
    pink.setColor(QPalette::Window, QColor(0xff, 0xed, 0xed));
    page->setPalette(pink);
}

QWidget *ZLVCoinsPageKit::titleBar(QWidget *page, const QString &title, const QColor &color) {
    auto *bar = new ZlvCardBox(color, 0, page);
    bar->setObjectName(u"coinsTitleBar"_s);
    bar->setFixedHeight(kCoinsTitleBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    auto *back = new QToolButton(bar);
    back->setObjectName(u"coinsBackButton"_s);
    back->setAutoRaise(true);
    // Qt delivers the second press of a double click as one more press, which could emit clicked
    // twice and run goBack for two pages.
    ZlvTap::takeDoubleClickAsOneTap(back);
    back->setCursor(Qt::PointingHandCursor);
    back->setIcon(ZlvAssets::pixmap(u"assets/account/images/icon_home_whiteArrow.png"_s));
    back->setIconSize(QSize(52, 20));
    back->setStyleSheet(u"QToolButton { border: none; background: transparent; padding: 6px; }"_s);
    // `page` is also the connection's context object: the connection ends with the page, so the
    // captured pointer is not used after its deletion.
    QObject::connect(back, &QToolButton::clicked, page, [page] { goBack(page); });
    QLabel *label = ZlvPlainText::label(title, bar);
    label->setStyleSheet(u"color: white; font-size: 16px;"_s);
    label->setAlignment(Qt::AlignCenter);
    row->addWidget(back, 0);
    row->addWidget(label, 1);
    // Keeps the title in the middle of the bar.
    row->addSpacing(back->sizeHint().width());
    return bar;
}

void ZLVCoinsPageKit::goBack(QWidget *page) {
    qInfo().noquote() << u"点击返回键"_s;
    ZlvNavigator *navigator = ZlvNavigator::of(page);
    // Pops only when a page lies below. A first page, or one outside any navigator, is left
    // through the method channel instead.
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        ZLVMethodChannel::instance().popOrvexPages();
}

QWidget *ZLVCoinsPageKit::balanceBadge(const QString &asset, qint64 amount, QWidget *parent) {
    // The amount in white over the coin picture, stretched to the badge.
    auto *badge = new ZlvNetworkImage(QString(), asset, parent);
    badge->setFit(ZlvNetworkImage::Fit::fill);
    badge->setFadeInDuration(0);
    const QPixmap picture = ZlvAssets::pixmap(asset);
    // Height follows the picture's ratio in whole numbers, multiplying first: 300 x 200 gives 150
    // * 200 / 300 = 100, while 200 / 300 alone would be 0. A null picture has width 0, so the
    // fallback of 90 also avoids a division by zero.
    const int height = picture.isNull() ? 90 : kBadgeWidth * picture.height() / picture.width();
    badge->setFixedSize(kBadgeWidth, height);
    auto *column = new QVBoxLayout(badge);
    // The bottom margin of 15 lifts the centred number about 7 pixels above the badge's middle.
    column->setContentsMargins(0, 0, 0, 15);
    QLabel *text = label(QString::number(amount), u"color: white; font-size: 44px;"_s, badge);
    text->setObjectName(u"coinsBalance"_s);
    text->setAlignment(Qt::AlignCenter);
    // Clicks pass through the number to the badge beneath it.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(text);
    return badge;
}

ZlvNetworkImage *ZLVCoinsPageKit::pictureButton(const std::optional<ZLVZelvoCoinsLayoutButtonItem> &button,
                                                const QSize &size, QWidget *parent) {
    // The result is null when the server configured no button, so callers must check it before
    // placing or connecting it.
    if (!button)
        return nullptr;
    auto *picture = new ZlvNetworkImage(parent);
    picture->setCursor(Qt::PointingHandCursor);
    // A size of 100 x 40 fixes both sides and fits the whole picture inside; 100 x 0 fixes the
    // width only; 0 x 0 fixes neither and leaves the width to the layout.
    if (size.height() > 0) {
        picture->setFit(ZlvNetworkImage::Fit::contain);
        picture->setFixedSize(size);
    } else {
        picture->setFit(ZlvNetworkImage::Fit::fitWidth);
        if (size.width() > 0)
            picture->setFixedWidth(size.width());
    }
    picture->setUrl(button->image);
    return picture;
}

void ZLVCoinsPageKit::jumpAndReport(const QString &eventTarget, const QString &page, const QString &tag) {
    // Only the printed text goes through ZlvConsoleText; the jump gets the target unchanged.
    qInfo().noquote() << u"跳转："_s + ZlvConsoleText::address(eventTarget);
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(eventTarget);
    ZLVReportUtil().setPg(page).setTg(tag).click();
}

QString ZLVCoinsPageKit::resized(const QString &address, int width, int height) {
    // arg() applies to the suffix alone, so a "%20" in the address is not taken for a placeholder.
    // The suffix starts a query with "?", so the address must not already have one. Width 200 and
    // height 100 give "w_200,h_100".
    return address + u"?x-oss-process=image/resize,w_%1,h_%2,m_mfit/format,webp"_s.arg(width).arg(height);
}

QLabel *ZLVCoinsPageKit::label(const QString &value, const QString &style, QWidget *parent) {
    QLabel *label = ZlvPlainText::label(value, parent);
    // `style` must be bare declarations ending in a semicolon, because another declaration is
    // appended to it.
    label->setStyleSheet(style + u" background: transparent;"_s);
    return label;
}

void ZLVCoinsPageKit::placeAt(QWidget *widget, const QMargins &margins, Qt::Alignment alignment,
                              QGridLayout *stack) {
    // The holder carries the margins, since a grid cell has none of its own. It starts without a
    // parent and gets one when the grid, already set on a widget, takes it in.
    auto *holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(widget);
    stack->addWidget(holder, 0, 0, alignment);
}

QScrollArea *ZLVCoinsPageKit::bodyScroll(const QString &name, QWidget *parent) {
    auto *scroll = new ZlvScrollArea(parent);
    scroll->setObjectName(name);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

void ZLVCoinsPageKit::replaceBody(QScrollArea *scroll, QWidget *body) {
    // Read before the old body is taken out, because an empty scroll area has no range and would
    // lose the position.
    const int scrolled = scroll->verticalScrollBar()->value();
    // takeWidget hands ownership back, so the old body has to be disposed of here.
    if (QWidget *old = scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    // setWidget switches the body's autoFillBackground on, which is why it is switched off after
    // this call and not before.
    scroll->setWidget(body);
    // The page's own colour shows through.
    body->setAutoFillBackground(false);
    // setValue keeps within the bar's current range, so a shorter body ends up at its last
    // position instead of the old one.
    scroll->verticalScrollBar()->setValue(scrolled);
}

QLabel *ZLVCoinsPageKit::loadingLabel(const QString &text, const QString &name) {
    // Has no parent yet: the caller owns it until a layout or scroll area takes it.
    QLabel *loading = ZlvPlainText::label(text);
    loading->setObjectName(name);
    loading->setAlignment(Qt::AlignCenter);
    loading->setStyleSheet(u"background: transparent; font-size: 14px;"_s);
    return loading;
}

ZlvCardBox *ZLVCoinsPageKit::framedBox(const QString &name, QWidget *parent) {
    auto *box = new ZlvCardBox(Qt::white, 10, parent);
    box->setObjectName(name);
    box->setBorder(QColor(0xFF, 0xA5, 0x9A), 2);
    return box;
}
