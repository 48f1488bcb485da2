/*
 * Lays a fixed-size card over a backdrop and puts a QR code of downloadAddress on the card's
 * picture. Everything is built once in the constructor; afterwards resizeEvent only moves the box.
 * The backdrop calls close, while the box swallows mouse events so that taps on the card do not
 * close the guide. Closing works by removing the route that holds this widget, so a guide shown
 * outside a navigator stays open.
 */
#include "account/mine/ui/zlvdownloadguide.h"

#include "account/mine/ui/zlvloginstyle.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvqrview.h"
#include "platform/ui/zlvroute.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPictureWidth = 250;
constexpr int kPictureRadius = 10;
constexpr int kGuideCodeSize = 150;
constexpr int kCodeTop = 70;
constexpr int kCodeRight = 13;

// The box takes every press and release, so that nothing inside it reaches the backdrop.
class GuideBox final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // An ignored mouse event travels on to the parent widget; accepting it ends that here, also
    // for events that the labels inside ignore.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
};
} // namespace

QString ZLVDownloadGuide::downloadAddress() {
    return ZlvServiceHosts::webBase() + u"/app/download/"_s;
}

ZLVDownloadGuide::ZLVDownloadGuide(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVDownloadGuide"_s);
    // Created before the box: later siblings lie on top, so the box stays above the backdrop.
    m_backdrop = new ZLVBackdropFilterBlur([this] { close(); }, this);

    m_box = new GuideBox(this);
    m_box->setObjectName(u"downloadGuideBox"_s);
    m_box->setFixedSize(kBoxSize, kBoxSize);
    auto *fill = new QVBoxLayout(m_box);
    fill->setContentsMargins(0, 0, 0, 0);
    auto *card = new ZlvCardBox(Qt::black, 10, m_box);
    fill->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    column->addSpacing(10);

    // The picture scaled to its width, the code on the clear field it leaves for it.
    const QPixmap source = ZlvAssets::pixmap(kPicture);
    // A 500 x 333 source gives 333 * 250 / 500 = 166.5, rounded to 167. Without a source the label
    // is a 250 square, so the code still has its place.
    const int pictureHeight =
        source.isNull() ? kPictureWidth : qRound(source.height() * qreal(kPictureWidth) / source.width());
    m_picture = new QLabel(m_box);
    m_picture->setObjectName(u"downloadGuidePicture"_s);
    m_picture->setFixedSize(kPictureWidth, pictureHeight);
    if (!source.isNull()) {
        const qreal dpr = devicePixelRatioF();
        // Scaled to device pixels to stay sharp: at a ratio of 2 the result is 500 wide. The
        // aspect ratio can be ignored because the target height already follows it.
        const QPixmap scaled = source.scaled((QSizeF(kPictureWidth, pictureHeight) * dpr).toSize(),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The picture's own rounded card: its decorations end at the rounded corners.
        QPixmap rounded(scaled.size());
        rounded.fill(Qt::transparent);
        QPainter painter(&rounded);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The picture serves as a brush, so filling the rounded rectangle leaves the corners
        // transparent with smooth edges.
        painter.setBrush(QBrush(scaled));
        painter.drawRoundedRect(QRectF(rounded.rect()), kPictureRadius * dpr, kPictureRadius * dpr);
        painter.end();
        // Set only after painting. Until then the painter works in device pixels, hence the radius
        // times the ratio above; from here on the label sees 250 logical pixels again.
        rounded.setDevicePixelRatio(dpr);
        m_picture->setPixmap(rounded);
    }
    m_qrView = new ZlvQrView(downloadAddress(), m_picture);
    // The transparent ground lets the picture's own field show between the dark modules.
    m_qrView->setColors(Qt::black, Qt::transparent);
    m_qrView->setQuietZone(10);
    // Picture coordinates, as the code is the picture's child: x = 250 - 13 - 150 = 87, y = 70.
    // They match the picture at this width, so change these constants together.
    m_qrView->setGeometry(kPictureWidth - kCodeRight - kGuideCodeSize, kCodeTop, kGuideCodeSize, kGuideCodeSize);
    column->addWidget(m_picture, 0, Qt::AlignHCenter);
    column->addSpacing(5);

    m_text = ZLVLoginStyle::text(kText, 0xFFFFFFFF, 13, m_box);
    m_text->setObjectName(u"downloadGuideText"_s);
    m_text->setAlignment(Qt::AlignCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

ZLVDownloadGuide::~ZLVDownloadGuide() = default;

void ZLVDownloadGuide::close() {
    // Exactly the guide's own route goes, whatever lies above it by then.
    ZlvRoute *route = ZlvRoute::of(this);
    if (route && route->navigator())
        route->navigator()->removeRoute(route);
}

void ZLVDownloadGuide::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // In a 1000 x 700 window the box goes to (290, 140). In a window 400 wide x is -10, so both
    // sides overhang equally.
    m_box->move((width() - m_box->width()) / 2, (height() - m_box->height()) / 2);
}
