/*
 * Stacks the window content, a loading indicator and a timed message box in one widget. Each
 * instance makes itself the hub's sink when built and hands that role to the newest survivor when
 * destroyed. Loading and messages displace each other: showing one hides the other. Both are
 * positioned by place(), which runs again on a resize and whenever either is shown, because the
 * message box depends on its text and on the overlay's width.
 */
#include "platform/ui/zlvoverlay.h"

#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvoverlayspinner.h"
#include "platform/ui/zlvplaintext.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr std::chrono::milliseconds kMessageTime{2000};
constexpr int kIconSide = 32;

// Live overlays, newest last: the newest one is the hub's sink.
std::vector<ZlvOverlay *> &liveOverlays() {
    // The pointers don't own the overlays: the constructor adds each one and the destructor takes
    // it out.
    static std::vector<ZlvOverlay *> overlays;
    return overlays;
}

QPixmap kindIcon(ZlvToastKind kind) {
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 3.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const qreal s = kIconSide;
    switch (kind) {
    case ZlvToastKind::success:
        painter.drawPolyline(QList<QPointF>{{s * 0.2, s * 0.55}, {s * 0.42, s * 0.75}, {s * 0.8, s * 0.3}});
        break;
    case ZlvToastKind::error:
        painter.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        painter.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        break;
    case ZlvToastKind::info:
        // The inset of 2 keeps the 3 wide outline, which reaches 1.5 beyond the ellipse, inside
        // the pixmap.
        painter.drawEllipse(QRectF(2, 2, s - 4, s - 4));
        // The round cap turns this single point into a dot as wide as the pen.
        painter.drawPoint(QPointF(s / 2, s * 0.3));
        painter.drawLine(QPointF(s / 2, s * 0.45), QPointF(s / 2, s * 0.72));
        break;
    case ZlvToastKind::toast:
        break;
    }
    return pixmap;
}
} // namespace

ZlvOverlay::ZlvOverlay(QWidget *parent)
    : QWidget(parent)
    , m_spinner(new ZlvOverlaySpinner(this))
    , m_message(new ZlvCardBox(QColor(0, 0, 0, 230), 5, this))
    , m_icon(new QLabel(m_message))
    , m_text(new QLabel(m_message)) {
    m_spinner->hide();

    m_message->setObjectName(u"zlvOverlayMessage"_s);
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = m_text->font();
    font.setPixelSize(14);
    m_text->setFont(font);
    QPalette white = m_text->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_text->setPalette(white);
    auto *column = new QVBoxLayout(m_message);
    column->setContentsMargins(20, 10, 20, 10);
    column->setSpacing(8);
    m_icon->setAlignment(Qt::AlignCenter);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_text);
    m_message->hide();

    liveOverlays().push_back(this);
    ZlvOverlayHub::setSink(this);
}

ZlvOverlay::~ZlvOverlay() {
    // This overlay leaves the list before a successor is picked, so back() is one that still
    // lives. With A and then B alive, destroying B makes A the sink; destroying A first leaves B
    // in place.
    auto &overlays = liveOverlays();
    overlays.erase(std::remove(overlays.begin(), overlays.end(), this), overlays.end());
    if (ZlvOverlayHub::sink() == this)
        ZlvOverlayHub::setSink(overlays.empty() ? nullptr : overlays.back());
}

void ZlvOverlay::setContent(QWidget *content) {
    // Setting the same widget again must stop here, or the delete below would destroy the widget
    // being set.
    if (m_content == content)
        return;
    delete m_content.data();
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    content->setGeometry(rect());
    // setParent() hides a widget, so it has to be shown again.
    content->show();
    // The indicator and the messages stay above the content.
    m_spinner->raise();
    m_message->raise();
}

void ZlvOverlay::showLoading() {
    // A message cut short by loading ends without messageHidden, which is emitted only when the
    // time runs out.
    m_messageTimer.cancel();
    m_message->hide();
    place();
    m_spinner->show();
    m_spinner->raise();
}

void ZlvOverlay::hideLoading() {
    m_spinner->hide();
}

void ZlvOverlay::showToast(ZlvToastKind kind, const QString &text) {
    m_kind = kind;
    // The indicator does not return when the message ends; that takes another showLoading().
    m_spinner->hide();
    ZlvPlainText::setText(m_text, text);
    if (kind == ZlvToastKind::toast) {
        m_icon->clear();
        m_icon->hide();
    } else {
        m_icon->setPixmap(kindIcon(kind));
        m_icon->show();
    }
    m_message->show();
    m_message->raise();
    // Measured only once the text and icon are settled: a hidden icon takes no room in the layout.
    place();
    m_messageTimer.start(kMessageTime, [this] {
        m_message->hide();
        Q_EMIT messageHidden();
    });
}

bool ZlvOverlay::isLoadingShown() const {
    // isHidden() tells whether the layer itself was hidden, so the answer holds even while the
    // overlay's window is not on screen.
    return !m_spinner->isHidden();
}
bool ZlvOverlay::isMessageShown() const {
    return !m_message->isHidden();
}
QString ZlvOverlay::messageText() const {
    // The label keeps its last text after the box is hidden, hence the check.
    return isMessageShown() ? m_text->text() : QString();
}

void ZlvOverlay::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    place();
}

void ZlvOverlay::place() {
    const QSize spinner = m_spinner->sizeHint();
    m_spinner->setGeometry(
        QRect(QPoint((width() - spinner.width()) / 2, (height() - spinner.height()) / 2), spinner));
    // A text stays on one line as long as it fits in 80 % of the width, and wraps only beyond:
    // left to itself a wrapping label picks a narrower shape and breaks a short text (and, in
    // Chinese, a word) for no reason.
    const int maxWidth = std::max(120, width() * 4 / 5);
    const QFontMetricsF metrics(m_text->font());
    qreal widest = 0;
    for (const QString &line : m_text->text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The 40 is the layout's left and right margins. At an overlay width of 400, maxWidth is 320
    // and the label gets at most 280; a line measuring 100.3 gives 102, the spare pixel guarding
    // against a wrap from rounding.
    m_text->setFixedWidth(std::clamp(int(std::ceil(widest)) + 1, 1, maxWidth - 40));
    m_message->adjustSize();
    const QSize box = m_message->sizeHint().boundedTo(QSize(maxWidth, std::max(height(), 1)));
    m_message->setGeometry(QRect(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box));
}
