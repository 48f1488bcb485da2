#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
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

int channelOf(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// The four channels of a row as floats, in the order a, r, g, b, with `pad` copies of the first
// and last pixels on either side (the clamped edges).
void unpackRow(const QRgb *row, int width, int pad, std::vector<float> &out) {
    out.resize(static_cast<size_t>(width + 2 * pad) * 4);
    float *o = out.data();
    for (int i = -pad; i < width + pad; ++i) {
        const QRgb p = row[std::clamp(i, 0, width - 1)];
        *o++ = static_cast<float>(qAlpha(p));
        *o++ = static_cast<float>(qRed(p));
        *o++ = static_cast<float>(qGreen(p));
        *o++ = static_cast<float>(qBlue(p));
    }
}

void packRow(const float *sums, int width, QRgb *out) {
    for (int x = 0; x < width; ++x, sums += 4)
        out[x] = qRgba(channelOf(sums[1]), channelOf(sums[2]), channelOf(sums[3]), channelOf(sums[0]));
}

// Asked between rows: true once the blur is no longer wanted.
using Stopped = std::function<bool()>;

// The two passes, reading src and writing dst (both premultiplied ARGB); false when stopped
// before the end. The inner loops touch only plain arrays: each output value is still the sum over
// the kernel in order, as a direct loop would make it.
bool blurHorizontally(const QImage &src, QImage &dst, const std::vector<float> &kernel,
                      const Stopped &stopped) {
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = src.width();
    const float *weights = kernel.data();
    const int taps = static_cast<int>(kernel.size());
    std::vector<float> row;
    std::vector<float> sums(static_cast<size_t>(width) * 4);
    for (int y = 0; y < src.height(); ++y) {
        if (stopped && stopped())
            return false;
        unpackRow(reinterpret_cast<const QRgb *>(src.constScanLine(y)), width, radius, row);
        const float *in = row.data();
        float *sum = sums.data();
        for (int x = 0; x < width; ++x, sum += 4) {
            float a = 0, r = 0, g = 0, b = 0;
            const float *p = in + static_cast<ptrdiff_t>(x) * 4;
            for (int k = 0; k < taps; ++k, p += 4) {
                const float w = weights[k];
                a += w * p[0];
                r += w * p[1];
                g += w * p[2];
                b += w * p[3];
            }
            sum[0] = a;
            sum[1] = r;
            sum[2] = g;
            sum[3] = b;
        }
        packRow(sums.data(), width, reinterpret_cast<QRgb *>(dst.scanLine(y)));
    }
    return true;
}

bool blurVertically(const QImage &src, QImage &dst, const std::vector<float> &kernel,
                    const Stopped &stopped) {
    const int radius = static_cast<int>(kernel.size() / 2);
    const int width = src.width();
    const int height = src.height();
    const size_t values = static_cast<size_t>(width) * 4;
    // Every row once as floats; the sums then run over rows in kernel order.
    std::vector<float> rows(values * static_cast<size_t>(height));
    std::vector<float> row;
    for (int y = 0; y < height; ++y) {
        unpackRow(reinterpret_cast<const QRgb *>(src.constScanLine(y)), width, 0, row);
        std::copy(row.begin(), row.end(), rows.begin() + static_cast<ptrdiff_t>(values) * y);
    }
    std::vector<float> sums(values);
    for (int y = 0; y < height; ++y) {
        if (stopped && stopped())
            return false;
        std::fill(sums.begin(), sums.end(), 0.0f);
        for (int k = -radius; k <= radius; ++k) {
            const float w = kernel[static_cast<size_t>(k + radius)];
            const float *in = rows.data() + values * static_cast<size_t>(std::clamp(y + k, 0, height - 1));
            float *sum = sums.data();
            for (size_t i = 0; i < values; ++i)
                sum[i] += w * in[i];
        }
        packRow(sums.data(), width, reinterpret_cast<QRgb *>(dst.scanLine(y)));
    }
    return true;
}

// The separable blur; a null image when stopped before the end.
QImage blurImage(const QImage &image, double sigma, const Stopped &stopped) {
    if (image.isNull() || sigma <= 0)
        return image;
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<float> kernel = gaussianKernel(sigma);
    QImage pass(src.size(), QImage::Format_ARGB32_Premultiplied);
    if (!blurHorizontally(src, pass, kernel, stopped))
        return {};
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    if (!blurVertically(pass, out, kernel, stopped))
        return {};
    return out;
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
    connect(&m_blur, &QFutureWatcherBase::finished, this, [this] {
        m_blurring = false;
        const QFuture<QImage> future = m_blur.future();
        if (future.resultCount() == 0)
            return;
        m_backdrop = future.result();
        update();
    });
    fillParent();
}

ZLVBackdropFilterBlur::~ZLVBackdropFilterBlur() {
    // A blur still running for a backdrop that has gone stops at its next row.
    m_blur.future().cancel();
}

void ZLVBackdropFilterBlur::refreshBackdrop() {
    m_refreshPending = false;
    const qreal dpr = devicePixelRatioF();
    const QImage behind = captureBehind();
    // The worker owns only its copy of the picture; a page gone by then drops the result, and a
    // blur that a newer capture replaces or whose backdrop goes stops where it is.
    auto promise = std::make_shared<QPromise<QImage>>();
    m_blurring = true;
    m_blur.future().cancel();
    m_blur.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, behind, dpr] {
        promise->start();
        QImage blurred = blurImage(behind, kSigma * dpr, [&promise] { return promise->isCanceled(); });
        if (!promise->isCanceled()) {
            blurred.setDevicePixelRatio(dpr);
            promise->addResult(std::move(blurred));
        }
        promise->finish();
    });
}

bool ZLVBackdropFilterBlur::isBlurring() const {
    return m_refreshPending || m_blurring;
}

QImage ZLVBackdropFilterBlur::gaussianBlur(const QImage &image, double sigma) {
    return blurImage(image, sigma, {});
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
