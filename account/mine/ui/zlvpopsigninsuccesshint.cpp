/*
 * Dims the whole parent with a translucent black cover and shows a fixed-size white card in its
 * middle. Both ways out, the confirm button and a tap on the cover beside the card, meet in
 * requestClose(), which calls the owner's callback on a later turn of the event loop. The widget
 * neither hides nor deletes itself: taking it away is the job of that callback.
 */
#include "account/mine/ui/zlvpopsigninsuccesshint.h"

#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvtap.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVPopSigninSuccessHint::ZLVPopSigninSuccessHint(std::function<void()> onClose,
                                                 std::optional<ZlvZelvoCoinsSigninItem> tomorrowItem,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_onClose(std::move(onClose)) {
    setObjectName(u"signinSuccessHint"_s);
    auto *cover = new QVBoxLayout(this);
    auto *box = new ZlvCardBox(Qt::white, 10, this);
    m_box = box;
    box->setObjectName(u"signinSuccessBox"_s);
    box->setFixedSize(226, 285);
    cover->addWidget(box, 0, Qt::AlignCenter);

    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 20, 16, 20);
    column->setSpacing(10);
    auto *picture = new QLabel(box);
    picture->setPixmap(ZlvAssets::pixmap(u"assets/account/images/coins/signin_success.png"_s)
                           .scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setFixedSize(80, 80);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    QLabel *title = ZlvPlainText::label(u"签到成功"_s, box);
    title->setStyleSheet(u"color: black; font-size: 20px; font-weight: bold;"_s);
    column->addWidget(title, 0, Qt::AlignHCenter);
    QLabel *reward = ZlvPlainText::label(rewardText(tomorrowItem), box);
    reward->setObjectName(u"signinSuccessReward"_s);
    reward->setStyleSheet(u"color: black; font-size: 14px;"_s);
    column->addWidget(reward, 0, Qt::AlignHCenter);
    column->addStretch(1);
    auto *confirm = new QPushButton(u"确   定"_s, box);
    confirm->setObjectName(u"signinSuccessConfirm"_s);
    confirm->setCursor(Qt::PointingHandCursor);
    ZlvTap::takeDoubleClickAsOneTap(confirm);
    confirm->setFixedSize(180, 46);
    confirm->setStyleSheet(
        u"QPushButton { color: black; font-size: 17px; background: #f9e412; border: none; border-radius: 7px; }"_s);
    connect(confirm, &QPushButton::clicked, this, [this] { requestClose(); });
    column->addWidget(confirm, 0, Qt::AlignHCenter);

    if (parent) {
        // The cover lies in no layout of the parent, so it takes the parent's size here and again
        // in eventFilter(). Without a parent it keeps the geometry its user gives it.
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

// The parent's resize is only watched: the event goes on to the base class, so the parent still
// handles it itself.
bool ZLVPopSigninSuccessHint::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QString ZLVPopSigninSuccessHint::rewardText(const std::optional<ZlvZelvoCoinsSigninItem> &tomorrowItem) {
    // A day worth 5 gives "明日签到可以获得5积分"; an empty optional gives the same sentence with 0.
    return u"明日签到可以获得"_s + QString::number(tomorrowItem ? tomorrowItem->rewardCoinAmount : 0) +
           u"积分"_s;
}

void ZLVPopSigninSuccessHint::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // An alpha of 77 out of 255 is about 30 % black, so the page stays visible beneath.
    painter.fillRect(rect(), QColor(0, 0, 0, 77));
}

void ZLVPopSigninSuccessHint::mousePressEvent(QMouseEvent *event) {
    m_tap.press(event);
}

void ZLVPopSigninSuccessHint::mouseReleaseEvent(QMouseEvent *event) {
    // A tap inside the box is no tap on the cover.
    if (m_tap.release(event, rect()) && !m_box->geometry().contains(event->position().toPoint()))
        requestClose();
}

// The page drops this popup in onClose: it runs after the tap is over.
void ZLVPopSigninSuccessHint::requestClose() {
    // With this as the context object, the call is dropped if the popup is destroyed before the
    // timer fires.
    QTimer::singleShot(0, this, [this] {
        if (m_onClose)
            m_onClose();
    });
}
