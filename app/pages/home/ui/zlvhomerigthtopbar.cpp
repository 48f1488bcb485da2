/*
 * Draws the strip over the right pane and turns its controls into calls elsewhere: back goes to
 * NavigatorMachine, search pushes a route on the navigator that NavigatorMachine gives, and the
 * avatar runs one of two callbacks received at construction. In the other direction, the
 * back-state callback shows or hides the back button, and each change of the user session
 * refreshes the avatar.
 */
#include "app/pages/home/ui/zlvhomerigthtopbar.h"

#include "app/utils/navigatormachine.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"

#include <QAction>
#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// A magnifier drawn once: no picture file for one glyph.
QIcon searchIcon() {
    QPixmap pixmap(32, 32);
    // A new pixmap's content is undefined, so it is cleared first. The ring has its centre at (13,
    // 13) and radius 8; the handle starts at (19, 19), about 8.5 from the centre, so the 3-wide
    // strokes join.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(5, 5, 16, 16));
    painter.drawLine(QPointF(19, 19), QPointF(27, 27));
    return QIcon(pixmap);
}
} // namespace

ZLVHomeRigthTopbar::ZLVHomeRigthTopbar(std::function<void()> onMine, std::function<void()> onLogin,
                                       QWidget *parent)
    : QWidget(parent)
    , m_onMine(std::move(onMine))
    , m_onLogin(std::move(onLogin)) {
    setObjectName(u"ZLVHomeRigthTopbar"_s);
    setFixedHeight(kHeight);

    m_backButton = new QPushButton(u"返回"_s, this);
    m_backButton->setObjectName(u"homeTopBarBack"_s);
    m_backButton->setFlat(true);
    m_backButton->setCursor(Qt::PointingHandCursor);
    m_backButton->setStyleSheet(
        u"QPushButton { color: white; font-size: 16px; border: none; padding: 0 16px; }"_s);
    m_backButton->setVisible(false);
    connect(m_backButton, &QPushButton::clicked, this, [] { NavigatorMachine::sharedInstance().pop(); });

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(u"homeTopBarSearch"_s);
    // The style below rounds the corners by 15px, half of this height, which makes the ends
    // semicircles; change the two together.
    m_searchBox->setFixedSize(200, 30);
    m_searchBox->setPlaceholderText(u"搜索"_s);
    m_searchBox->addAction(searchIcon(), QLineEdit::TrailingPosition);
    m_searchBox->setStyleSheet(
        u"QLineEdit { background: rgba(255, 255, 255, 51); color: white; font-size: 14px;"
        " border: 1px solid rgba(255, 255, 255, 90); border-radius: 15px; padding: 0 6px 0 12px; }"
        " QLineEdit:focus { border: 1px solid #FFEB3B; }"_s);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &ZLVHomeRigthTopbar::submitSearch);

    m_avatar = new ZlvNetworkImage(this);
    m_avatar->setObjectName(u"homeTopBarAvatar"_s);
    m_avatar->setFixedSize(kAvatarSize, kAvatarSize);
    m_avatar->setCircle(true);
    m_avatar->setPlaceholder(u"assets/images/defaultImage.jpg"_s);
    m_avatar->setErrorImage(u"assets/images/defaultImage.jpg"_s);
    m_avatar->setCursor(Qt::PointingHandCursor);
    connect(m_avatar, &ZlvNetworkImage::clicked, this, &ZLVHomeRigthTopbar::tapAvatar);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 20, 0);
    row->setSpacing(0);
    row->addWidget(m_backButton, 0, Qt::AlignVCenter);
    // The equal stretches on either side share the free width, so the search box sits midway
    // between the back button and the avatar. A hidden back button takes no room, so the box
    // shifts when it appears.
    row->addStretch(1);
    row->addWidget(m_searchBox, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_avatar, 0, Qt::AlignVCenter);

    // A new bar owns the back-state callback; the guard drops calls once it is gone.
    NavigatorMachine::sharedInstance().setBackStateCallback(
        [bar = QPointer<ZLVHomeRigthTopbar>(this)](bool flag) {
            if (!bar)
                return;
            bar->setBackButtonVisible(flag);
            qInfo().noquote() << u"返回键响应："_s + (flag ? u"true"_s : u"false"_s);
        });

    ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    connect(&session, &ZlvChangeNotifier::changed, this, &ZLVHomeRigthTopbar::rebuildAvatar);
    // Loads the picture for the session as it is now; the signal covers only later changes.
    rebuildAvatar();
}

ZLVHomeRigthTopbar::~ZLVHomeRigthTopbar() = default;

void ZLVHomeRigthTopbar::setBackButtonVisible(bool visible) {
    // Kept apart from the button's own isVisible(), which is also false while a parent is hidden.
    m_backButtonVisible = visible;
    m_backButton->setVisible(visible);
}

void ZLVHomeRigthTopbar::submitSearch() {
    // Asked for at each submit, not stored, because the context behind it changes as tab bodies
    // come and go.
    ZlvNavigator *pane = NavigatorMachine::sharedInstance().navigator();
    if (!pane)
        return;
    // The text is sent as typed, in UTF-8, also when it is empty, and stays in the box.
    pane->pushNamed(u"/search"_s, ZlvJson{{"searchText", m_searchBox->text().toStdString()}});
}

void ZLVHomeRigthTopbar::rebuildAvatar() {
    const QString &icon = ZLVUserInfoViewModel::shareInstance().userIcon();
    qInfo().noquote() << u"---viewmodel.userIcon = "_s + icon;
    // Called when the session has heard from the service: a picture that failed before is asked again.
    m_avatar->setUrlAgain(icon.isEmpty() ? ZLVUserInfoViewModel::defaultUserIcon() : icon);
}

void ZLVHomeRigthTopbar::tapAvatar() {
    qInfo().noquote() << u"点击我的"_s;
    // The token is read at the tap, so a login or logout since the bar was built counts. The
    // callback is copied to a local before it runs, and an empty one is skipped.
    const std::function<void()> action =
        ZLVUserInfoViewModel::shareInstance().token().isEmpty() ? m_onLogin : m_onMine;
    if (action)
        action();
}

void ZLVHomeRigthTopbar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    // Alpha 0x8A is 138 of 255, about 54% black at the top edge, fading to nothing at the bottom
    // so the pane shows through.
    shade.setColorAt(0, QColor(0, 0, 0, 0x8A));
    shade.setColorAt(1, Qt::transparent);
    painter.fillRect(rect(), shade);
}
