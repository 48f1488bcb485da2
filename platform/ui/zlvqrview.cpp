/*
 * Encodes a text once into an image of one pixel per module and scales that image up at each
 * paint. A new text or new colours encode again, since the foreground colour is written into the
 * image, while the quiet zone and corner radius only repaint. A null image stands for no code:
 * moduleCount(), isDark() and codeRect() all go by it, and painting stops after the background.
 */
#include "platform/ui/zlvqrview.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

struct QrCodeFree {
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

ZlvQrView::ZlvQrView(QWidget *parent)
    : QWidget(parent) {}

ZlvQrView::ZlvQrView(const QString &text, QWidget *parent)
    : QWidget(parent) {
    setText(text);
}

ZlvQrView::~ZlvQrView() = default;

void ZlvQrView::setText(const QString &text) {
    // Setting the same text again does nothing, unless that text is not empty and its last
    // encoding failed: then it is tried once more.
    if (text == m_text && (text.isEmpty() || !m_modules.isNull()))
        return;
    m_text = text;
    encode();
    update();
}

void ZlvQrView::setQuietZone(int pixels) {
    m_quietZone = qMax(0, pixels);
    update();
}

void ZlvQrView::setCornerRadius(qreal radius) {
    m_radius = qMax<qreal>(0, radius);
    update();
}

void ZlvQrView::setColors(const QColor &foreground, const QColor &background) {
    m_foreground = foreground;
    m_background = background;
    encode();
    update();
}

void ZlvQrView::encode() {
    m_modules = QImage();
    if (m_text.isEmpty())
        return;
    const QByteArray data = m_text.toUtf8();
    // Encoding the bytes as they are: texts may hold anything, NUL included.
    std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeData(
        int(data.size()), reinterpret_cast<const unsigned char *>(data.constData()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0)
        return;
    const int side = code->width;
    QImage modules(side, side, QImage::Format_ARGB32);
    modules.fill(Qt::transparent);
    const QRgb dark = m_foreground.rgba();
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(modules.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // In libqrencode's output the lowest bit of each byte is the colour, 1 for dark; the
            // higher bits describe the module's role and must be masked off.
            if (code->data[y * side + x] & 1)
                row[x] = dark;
        }
    }
    m_modules = modules;
}

bool ZlvQrView::isDark(int x, int y) const {
    if (m_modules.isNull() || x < 0 || y < 0 || x >= m_modules.width() || y >= m_modules.height())
        return false;
    return qAlpha(m_modules.pixel(x, y)) != 0;
}

QRect ZlvQrView::codeRect() const {
    const int modules = moduleCount();
    if (modules == 0)
        return {};
    // A 150 by 150 widget with a quiet zone of 10 leaves 130 pixels: 21 modules get 130 / 21 = 6
    // pixels each, a side of 126 placed at (12, 12).
    const int available = qMin(width(), height()) - 2 * m_quietZone;
    if (available <= 0)
        return {};
    // Whole pixels per module keep the edges sharp; below one pixel a module is drawn smaller.
    const int side = available >= modules ? (available / modules) * modules : available;
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void ZlvQrView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_background.alpha() > 0) {
        painter.setRenderHint(QPainter::Antialiasing, m_radius > 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_background);
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    const QRect target = codeRect();
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, m_modules);
}
