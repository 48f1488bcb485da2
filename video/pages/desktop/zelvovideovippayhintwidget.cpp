/*
 * Paints a blurred still of the sibling widgets under the overlay and sets the message, the
 * purchase button and the login line on top. The child widgets are created once, in the
 * constructor; build() later only switches the login line by the session token. The still is
 * captured when the overlay is shown, or resized while visible, and painting just reuses it, so
 * movement beneath appears only after another refreshBackdrop(). Taps leave through the method
 * channel as app paths.
 */
#include "video/pages/desktop/zelvovideovippayhintwidget.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvgradientbox.h"
#include "platform/ui/zlvplaintext.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr double kBlur = 8.0;
constexpr int kTint = 66; // black at 26 %

} // namespace

ZelvoVideoVipPayHintWidget::ZelvoVideoVipPayHintWidget(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"vipPayHint"_s);
    // The children come first, because build() dereferences m_login.
    _buildOpenVipHintWidget();
    build();
}

ZelvoVideoVipPayHintWidget::~ZelvoVideoVipPayHintWidget() = default;

void ZelvoVideoVipPayHintWidget::_buildOpenVipHintWidget() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    auto *title = ZlvPlainText::label(u"试看已结束，继续观看请开通VIP会员"_s, this);
    title->setObjectName(u"vipHintTitle"_s);
    title->setStyleSheet(u"color: white; font-size: 16px;"_s);
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title, 0, Qt::AlignHCenter);
    outer->addSpacing(24);

    m_button = new ZlvSectionTapArea(this);
    m_button->setObjectName(u"vipHintOpenButton"_s);
    m_button->setFixedSize(220, 48);
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setOnTap([] { _onOpenVipClick(); });
    auto *fill = new ZlvGradientBox(QColor(0xFD, 0xD4, 0x65), QColor(0xFC, 0xA6, 0x3C), 4, m_button);
    fill->setDirection(ZlvGradientBox::Direction::topToBottom);
    fill->setGeometry(0, 0, 220, 48);
    // The gradient covers the whole button, so it and the label inside it must let the mouse
    // through for m_button to get the tap.
    fill->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *fillLayout = new QVBoxLayout(fill);
    fillLayout->setContentsMargins(0, 0, 0, 0);
    auto *text = ZlvPlainText::label(u"立即开通VIP会员"_s, fill);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(u"color: #906018; font-size: 20px; font-weight: 500;"_s);
    fillLayout->addWidget(text);
    outer->addWidget(m_button, 0, Qt::AlignHCenter);

    m_login = new ZlvSectionTapArea(this);
    m_login->setObjectName(u"vipHintLogin"_s);
    m_login->setCursor(Qt::PointingHandCursor);
    m_login->setOnTap([] { ZLVMethodChannel::instance().excuteJumpWithAppPath(u"mine/tologin"_s); });
    auto *loginLayout = new QVBoxLayout(m_login);
    loginLayout->setContentsMargins(15, 16, 15, 16);
    auto *line = ZlvPlainText::label(u"已是VIP会员？请登录观看 >"_s, m_login);
    line->setStyleSheet(u"color: #DDBA8F; font-size: 16px;"_s);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    loginLayout->addWidget(line);
    outer->addWidget(m_login, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

void ZelvoVideoVipPayHintWidget::build() {
    m_login->setVisible(ZLVUserInfoViewModel::shareInstance().token().isEmpty());
}

// The token is read at the moment of the tap, so the target follows a login or logout even without
// a build() in between.
void ZelvoVideoVipPayHintWidget::_onOpenVipClick() {
    ZLVMethodChannel::instance().excuteJumpWithAppPath(
        ZLVUserInfoViewModel::shareInstance().token().isEmpty() ? u"mine/tologin"_s : u"mine/vipBuy"_s);
}

void ZelvoVideoVipPayHintWidget::refreshBackdrop() {
    QWidget *below = parentWidget();
    if (!below || width() <= 0 || height() <= 0)
        return;
    // What lies beneath, without this overlay.
    setAttribute(Qt::WA_NoSystemBackground);
    const bool wasVisible = isVisible();
    if (wasVisible)
        setUpdatesEnabled(false);
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    // Areas that no visible sibling covers stay black; a new QImage would otherwise hold undefined
    // pixels.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        // Qt lists children in stacking order, bottom first, so later siblings paint over earlier
        // ones as they do on screen.
        for (QWidget *sibling : below->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling == this)
                break; // siblings above this one are not beneath it
            if (!sibling->isVisible())
                continue;
            // Both geometries are in parent coordinates. With the overlay at (10, 20) sized
            // 300x200 and a sibling at (0, 0) sized 200x100, the area is (10, 20) sized 190x80: it
            // lands at (0, 0) in the picture and is read from (10, 20) in the sibling.
            const QRect area = sibling->geometry().intersected(geometry());
            if (area.isEmpty())
                continue;
            sibling->render(&painter, area.topLeft() - pos(), QRegion(area.translated(-sibling->pos())));
        }
    }
    if (wasVisible)
        setUpdatesEnabled(true);
    m_backdrop = ZLVBackdropFilterBlur::gaussianBlur(picture, kBlur);
    update();
}

// A resize while hidden takes no picture, so showing has to capture at the current size.
void ZelvoVideoVipPayHintWidget::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    refreshBackdrop();
}

void ZelvoVideoVipPayHintWidget::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        refreshBackdrop();
}

void ZelvoVideoVipPayHintWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Before the first capture there is only the tint; a picture of another size is stretched to
    // fit.
    if (!m_backdrop.isNull())
        painter.drawImage(rect(), m_backdrop);
    painter.fillRect(rect(), QColor(0, 0, 0, kTint));
}

void ZelvoVideoVipPayHintWidget::mousePressEvent(QMouseEvent *event) {
    // Covers the player: nothing beneath takes the tap.
    event->accept();
}
