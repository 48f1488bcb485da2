#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
std::vector<float> gaussianKernel(double sigma) {
    const int radius = std::max(1, static_cast<int>(std::ceil(3.0 * sigma)));
    std::vector<float> kernel(static_cast<size_t>(2 * radius + 1));
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        const double w = std::exp(-(i * i) / (2.0 * sigma * sigma));
        kernel[static_cast<size_t>(i + radius)] = static_cast<float>(w);
        sum += w;
    }
    for (float &w : kernel)
        w = static_cast<float>(w / sum);
    return kernel;
}

// One pass along x (horizontal) or y, reading src and writing dst (both premultiplied ARGB).
void blurPass(const QImage &src, QImage &dst, const std::vector<float> &kernel, bool horizontal) {
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = src.width();
    const int height = src.height();
    for (int y = 0; y < height; ++y) {
        auto *out = reinterpret_cast<QRgb *>(dst.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? std::clamp(x + k, 0, width - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, height - 1);
                const QRgb p = reinterpret_cast<const QRgb *>(src.constScanLine(sy))[sx];
                const float w = kernel[static_cast<size_t>(k + radius)];
                a += w * static_cast<float>(qAlpha(p));
                r += w * static_cast<float>(qRed(p));
                g += w * static_cast<float>(qGreen(p));
                b += w * static_cast<float>(qBlue(p));
            }
            const auto channel = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            out[x] = qRgba(channel(r), channel(g), channel(b), channel(a));
        }
    }
}

// Paints into `painter` what lies below `node` inside `ancestor`: the ancestor itself and, one
// level down at a time, the siblings stacked under the chain that leads to `node`.
void paintBelow(QPainter &painter, const QWidget *top, const std::vector<QWidget *> &chain,
                const QPoint &origin) {
    // chain: top-level window first, the backdrop last.
    for (size_t level = 0; level + 1 < chain.size(); ++level) {
        QWidget *ancestor = chain[level];
        QWidget *next = chain[level + 1];
        const QPoint ancestorPos = ancestor == top ? QPoint() : ancestor->mapTo(top, QPoint());
        // Only the window always paints its background; other widgets paint theirs when they fill it.
        ancestor->render(&painter, ancestorPos - origin, QRegion(),
                         ancestor == top ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject *child : ancestor->children()) {
            if (child == next)
                break;
            auto *sibling = qobject_cast<QWidget *>(child);
            if (!sibling || sibling->isWindow() || !sibling->isVisible())
                continue;
            sibling->render(&painter, sibling->mapTo(top, QPoint()) - origin, QRegion(),
                            QWidget::DrawChildren);
        }
    }
}
} // namespace

ZLVBackdropFilterBlur::ZLVBackdropFilterBlur(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap)) {
    if (parent)
        parent->installEventFilter(this);
    fillParent();
}

ZLVBackdropFilterBlur::~ZLVBackdropFilterBlur() = default;

void ZLVBackdropFilterBlur::refreshBackdrop() {
    m_refreshPending = false;
    const qreal dpr = devicePixelRatioF();
    m_backdrop = gaussianBlur(captureBehind(), kSigma * dpr);
    m_backdrop.setDevicePixelRatio(dpr);
    update();
}

QImage ZLVBackdropFilterBlur::gaussianBlur(const QImage &image, double sigma) {
    if (image.isNull() || sigma <= 0)
        return image;
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<float> kernel = gaussianKernel(sigma);
    QImage pass(src.size(), QImage::Format_ARGB32_Premultiplied);
    blurPass(src, pass, kernel, true);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    blurPass(pass, out, kernel, false);
    return out;
}

QImage ZLVBackdropFilterBlur::captureBehind() const {
    QWidget *top = window();
    if (top == this || width() <= 0 || height() <= 0)
        return {};
    std::vector<QWidget *> chain;
    for (QWidget *w = const_cast<ZLVBackdropFilterBlur *>(this); w; w = w->parentWidget()) {
        chain.insert(chain.begin(), w);
        if (w == top)
            break;
    }
    const qreal dpr = devicePixelRatioF();
    QImage image((QSizeF(size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBelow(painter, top, chain, mapTo(top, QPoint()));
    painter.end();
    return image;
}

bool ZLVBackdropFilterBlur::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fillParent();
    return QWidget::eventFilter(watched, event);
}

void ZLVBackdropFilterBlur::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    scheduleRefresh();
}

void ZLVBackdropFilterBlur::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    scheduleRefresh();
}

void ZLVBackdropFilterBlur::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawImage(QPoint(), m_backdrop);
    painter.setOpacity(kOpacity);
    painter.fillRect(rect(), QColor::fromRgba(kBoxColor));
}

void ZLVBackdropFilterBlur::mousePressEvent(QMouseEvent *event) {
    // The second press of a double click that opened this dialog must not close it.
    m_tap.press(event);
}

void ZLVBackdropFilterBlur::mouseReleaseEvent(QMouseEvent *event) {
    if (m_tap.release(event, rect()) && m_onTap) {
        // The callback usually closes the dialog that owns this backdrop.
        const auto onTap = m_onTap;
        onTap();
    }
}

void ZLVBackdropFilterBlur::fillParent() {
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void ZLVBackdropFilterBlur::scheduleRefresh() {
    // Capture once the layout of this event-loop turn has settled.
    if (m_refreshPending || !isVisible())
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_refreshPending && isVisible())
            refreshBackdrop();
        m_refreshPending = false;
    });
}
