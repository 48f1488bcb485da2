#include "account/mine/ui/zlvcoinspagekit.h"

#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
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
constexpr int kTitleBarHeight = 56;
constexpr int kBadgeWidth = 150;
} // namespace

QWidget *ZLVCoinsPageKit::titleBar(QWidget *page, const QString &title, const QColor &color) {
    auto *bar = new QFrame(page);
    bar->setObjectName(u"coinsTitleBar"_s);
    bar->setFixedHeight(kTitleBarHeight);
    bar->setStyleSheet(u"#coinsTitleBar { background: %1; }"_s.arg(color.name()));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    auto *back = new QToolButton(bar);
    back->setObjectName(u"coinsBackButton"_s);
    back->setAutoRaise(true);
    ZlvTap::takeDoubleClickAsOneTap(back);
    back->setCursor(Qt::PointingHandCursor);
    back->setIcon(ZlvAssets::pixmap(u"assets/account/images/icon_home_whiteArrow.png"_s));
    back->setIconSize(QSize(52, 20));
    back->setStyleSheet(u"QToolButton { border: none; background: transparent; padding: 6px; }"_s);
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
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        ZLVMethodChannel::instance().popOrvexPages();
}

QLabel *ZLVCoinsPageKit::balanceBadge(const QString &asset, qint64 amount, QWidget *parent) {
    auto *badge = new QLabel(QString::number(amount), parent);
    badge->setObjectName(u"coinsBalance"_s);
    badge->setTextFormat(Qt::PlainText);
    const QPixmap picture = ZlvAssets::pixmap(asset);
    const int height = picture.isNull() ? 90 : kBadgeWidth * picture.height() / picture.width();
    badge->setFixedSize(kBadgeWidth, height);
    badge->setAlignment(Qt::AlignCenter);
    badge->setStyleSheet(u"#coinsBalance { border-image: url(%1) 0 0 0 0 stretch stretch; color: white;"
                         " font-size: 44px; padding-bottom: 15px; }"_s.arg(ZlvAssets::path(asset)));
    return badge;
}

ZlvNetworkImage *ZLVCoinsPageKit::pictureButton(const std::optional<ZLVZelvoCoinsLayoutButtonItem> &button,
                                                const QSize &size, QWidget *parent) {
    if (!button)
        return nullptr;
    auto *picture = new ZlvNetworkImage(parent);
    picture->setCursor(Qt::PointingHandCursor);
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
    qInfo().noquote() << u"跳转："_s + ZlvConsoleText::address(eventTarget);
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(eventTarget);
    ZLVReportUtil().setPg(page).setTg(tag).click();
}

QString ZLVCoinsPageKit::resized(const QString &address, int width, int height) {
    return address + u"?x-oss-process=image/resize,w_%1,h_%2,m_mfit/format,webp"_s.arg(width).arg(height);
}

QLabel *ZLVCoinsPageKit::label(const QString &value, const QString &style, QWidget *parent) {
    QLabel *label = ZlvPlainText::label(value, parent);
    label->setStyleSheet(style + u" background: transparent;"_s);
    return label;
}

void ZLVCoinsPageKit::placeAt(QWidget *widget, const QMargins &margins, Qt::Alignment alignment,
                              QGridLayout *stack) {
    auto *holder = new QWidget;
    holder->setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    layout->addWidget(widget);
    stack->addWidget(holder, 0, 0, alignment);
}

QScrollArea *ZLVCoinsPageKit::bodyScroll(const QString &name, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(
        u"QScrollArea { background: transparent; } #coinsBody { background: transparent; }"_s);
    scroll->viewport()->setAutoFillBackground(false);
    return scroll;
}

void ZLVCoinsPageKit::replaceBody(QScrollArea *scroll, QWidget *body) {
    const int scrolled = scroll->verticalScrollBar()->value();
    if (QWidget *old = scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    scroll->setWidget(body);
    scroll->verticalScrollBar()->setValue(scrolled);
}

QLabel *ZLVCoinsPageKit::loadingLabel(const QString &text, const QString &name) {
    QLabel *loading = ZlvPlainText::label(text);
    loading->setObjectName(name);
    loading->setAlignment(Qt::AlignCenter);
    loading->setStyleSheet(u"background: transparent; font-size: 14px;"_s);
    return loading;
}

QFrame *ZLVCoinsPageKit::framedBox(const QString &name, QWidget *parent) {
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setStyleSheet(
        u"#%1 { background: white; border: 2px solid #FFA59A; border-radius: 10px; }"_s.arg(name));
    return box;
}
