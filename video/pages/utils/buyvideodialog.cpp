/*
 * Shows the price of a paid video beside the user's coin balance and lets the user recharge or
 * pay. The constructor settles the balance and whether it covers the price once, and both stay
 * fixed while the dialog is open. Paying goes through the view model, whose answer closes the
 * dialog and is handed on as the route's arguments; recharging leads to a native page.
 */
#include "video/pages/utils/buyvideodialog.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvthemeplatform.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/videodetailvm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A balance the server left out counts as no coins.
ZlvNumber orZero(const std::optional<ZlvNumber> &n) {
    return n.value_or(ZlvNumber::integer(0));
}

} // namespace

// Members are initialised in the order the class declares them, so m_balance must be declared
// before m_enough and m_remainder, which read it.
BuyVideoDialog::BuyVideoDialog(const PaidVideoPaymentInfo &paymentInfo, const ZelvoBi &zelvoBi,
                               VideoDetailVM &viewModel, QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel)
    , m_balance(balanceFor(zelvoBi, ZlvThemePlatform::targetPlatform()))
    , m_enough(isEnough(m_balance, paymentInfo))
    , m_price(ZlvPlainText::label(u"¥"_s + ZlvNumber::decimal(paymentInfo.price).text(), this))
    , m_remainder(ZlvPlainText::label(u"(剩余："_s + m_balance.text() + u"个)"_s, this))
    , m_recharge(new QPushButton(this))
    , m_submit(new QPushButton(this)) {
    setFixedSize(320, 150);
    // A plain child QWidget does not fill its own background; with this on, Qt paints it in the
    // palette's Window colour set below.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    // This stretch and the one that ends the column share the spare height, which centres the rows
    // in the 150 pixels.
    column->addStretch(1);

    auto *priceRow = new QHBoxLayout;
    priceRow->setSpacing(0);
    QLabel *amount = ZlvPlainText::label(u"订单金额："_s, this);
    amount->setStyleSheet(u"color: #FF424242; font-size: 18px;"_s);
    m_price->setStyleSheet(u"color: #FFF44336; font-size: 18px;"_s);
    priceRow->addStretch(1);
    priceRow->addWidget(amount);
    priceRow->addWidget(m_price);
    priceRow->addStretch(1);
    column->addLayout(priceRow);
    column->addSpacing(20);

    auto *coinRow = new QHBoxLayout;
    coinRow->setSpacing(0);
    auto *coin = new QLabel(this);
    coin->setFixedSize(24, 24);
    coin->setScaledContents(true);
    coin->setPixmap(ZlvAssets::pixmap(u"assets/images/zop_icon_zco.png"_s));
    coinRow->addWidget(coin);
    coinRow->addSpacing(6);
    QLabel *pay = ZlvPlainText::label(u"Zelvo币支付"_s, this);
    pay->setStyleSheet(u"color: #FF424242; font-size: 16px;"_s);
    coinRow->addWidget(pay);
    m_remainder->setStyleSheet(u"color: #FF9E9E9E;"_s);
    coinRow->addWidget(m_remainder);
    coinRow->addStretch(1);
    ZlvPlainText::setText(m_recharge, u"充值"_s);
    m_recharge->setCursor(Qt::PointingHandCursor);
    m_recharge->setStyleSheet(
        u"QPushButton { color: white; font-size: 14px; background: #FFEB5D2A; border: none;"
        " border-radius: 4px; padding: 2px 8px; }"_s);
    coinRow->addWidget(m_recharge);
    column->addLayout(coinRow);
    column->addSpacing(32 - 20);

    ZlvPlainText::setText(m_submit, u"提交支付"_s);
    m_submit->setFixedSize(120, 48);
    // The button stays enabled when the coins fall short. Cursor and colour only show it; submit()
    // is what ignores the press.
    m_submit->setCursor(m_enough ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_submit->setStyleSheet(u"QPushButton { color: white; font-size: 16px; border: none; border-radius: 4px;"
                            " background: %1; }"_s.arg(m_enough ? u"#FF00ADEF"_s : u"#FFA9A9A9"_s));
    column->addWidget(m_submit, 0, Qt::AlignHCenter);
    column->addStretch(1);

    ZlvTap::takeDoubleClickAsOneTap(m_recharge);
    ZlvTap::takeDoubleClickAsOneTap(m_submit);
    connect(m_recharge, &QPushButton::clicked, this, [this] { recharge(); });
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
}

// With 30 Android coins and 50 iOS coins, Android gets 30 and iOS gets 50. Other platforms get the
// larger amount, here 50, and never the sum.
ZlvNumber BuyVideoDialog::balanceFor(const ZelvoBi &zelvoBi, ZlvPlatformKind platform) {
    const ZlvNumber android = orZero(zelvoBi.androidBal);
    const ZlvNumber apple = orZero(zelvoBi.appleBal);
    switch (platform) {
    case ZlvPlatformKind::android:
        return android;
    case ZlvPlatformKind::ios:
        return apple;
    default:
        return android.toDouble() >= apple.toDouble() ? android : apple;
    }
}

// A balance equal to the price is enough. Without a known price nothing is, whatever the price
// field holds, so such an order cannot be sent.
bool BuyVideoDialog::isEnough(const ZlvNumber &balance, const PaidVideoPaymentInfo &paymentInfo) {
    return paymentInfo.hasPrice && balance.toDouble() >= paymentInfo.price;
}

void BuyVideoDialog::recharge() {
    auto &channel = ZLVMethodChannel::instance();
    // Signed out, the user is sent to the login page and the dialog stays open behind it.
    if (ZLVUserInfoViewModel::shareInstance().token().isEmpty()) {
        channel.excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() + u"mine/tologin"_s);
        return;
    }
    channel.excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() + u"mine/userWallet"_s);
    // The balance shown was read at construction, so a dialog left open would still show the
    // amount from before the recharge.
    ZlvNavigator::closeRouteOf(this);
}

void BuyVideoDialog::submit() {
    // One order at a time: a second press while the first is on its way sends nothing.
    if (!m_enough || m_ordering)
        return;
    // Set before the request goes out, so that it already holds if the answer comes back at once.
    m_ordering = true;
    // Becomes null when the dialog is destroyed, which the callback tests before it touches any
    // member.
    const QPointer<BuyVideoDialog> self(this);
    m_viewModel.byEducationVideo(ZlvThemePlatform::targetPlatform(), this, [self](VideoResult<bool> bought) {
        if (!self)
            return;
        // Cleared before the result is looked at, so a failed order can be sent again. An answer
        // of false is still an answer: it closes the dialog too, and the false travels with the
        // route.
        self->m_ordering = false;
        // Without an answer the dialog stays for another try.
        if (bought.ok())
            ZlvNavigator::closeRouteOf(self, ZlvRouteArguments(ZlvJson(bought.value())));
    });
}
