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

// Rounded half away from zero, as std::lround would (v + 0.5 is exact in double), without its
// call per value; a value below zero can only come out at zero or less, which the clamp takes.
int channelOf(float v) {
    return std::clamp(static_cast<int>(static_cast<double>(v) + 0.5), 0, 255);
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

// A separable blur of one picture with everything it works in, made in full by the thread that
// makes the job. A worker thread that allocated the frame-sized buffers itself would keep them in
// its own allocator arena after they are freed, one arena for every thread of the pool; this way
// the worker only writes into memory the asking thread owns. The vertical pass keeps only the
// horizontally blurred rows its kernel spans, in a ring.
class BlurJob {
public:
    BlurJob(const QImage &image, double sigma)
        : m_src(image.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        , m_kernel(gaussianKernel(sigma))
        , m_radius(static_cast<int>(m_kernel.size() / 2))
        , m_out(m_src.size(), QImage::Format_ARGB32_Premultiplied)
        , m_values(static_cast<size_t>(m_src.width()) * 4)
        , m_ring(m_values * m_kernel.size())
        , m_sums(m_values)
        , m_row(m_values + 8 * static_cast<size_t>(m_radius)) {}

    // Runs the blur; false when stopped before the end.
    bool run(const Stopped &stopped) {
        const int height = m_src.height();
        const int span = static_cast<int>(m_kernel.size());
        int next = 0; // the next source row to blur horizontally
        for (int y = 0; y < height; ++y) {
            if (stopped && stopped())
                return false;
            for (const int last = std::min(height - 1, y + m_radius); next <= last; ++next)
                blurRowHorizontally(next, m_ring.data() + m_values * static_cast<size_t>(next % span));
            // Each output value is the sum over the kernel in order, as a direct loop makes it.
            std::fill(m_sums.begin(), m_sums.end(), 0.0f);
            for (int k = -m_radius; k <= m_radius; ++k) {
                const float w = m_kernel[static_cast<size_t>(k + m_radius)];
                const int row = std::clamp(y + k, 0, height - 1);
                const float *in = m_ring.data() + m_values * static_cast<size_t>(row % span);
                float *sum = m_sums.data();
                for (size_t i = 0; i < m_values; ++i)
                    sum[i] += w * in[i];
            }
            packRow(m_sums.data(), m_src.width(), reinterpret_cast<QRgb *>(m_out.scanLine(y)));
        }
        return true;
    }

    [[nodiscard]] QImage &result() { return m_out; }

private:
    // Row `y` of the source blurred along its length into `out`, rounded to whole channel values
    // as a picture between the passes would hold them.
    void blurRowHorizontally(int y, float *out) {
        const int width = m_src.width();
        unpackRow(reinterpret_cast<const QRgb *>(m_src.constScanLine(y)), width, m_radius, m_row);
        const float *weights = m_kernel.data();
        const int taps = static_cast<int>(m_kernel.size());
        for (int x = 0; x < width; ++x, out += 4) {
            float a = 0, r = 0, g = 0, b = 0;
            const float *p = m_row.data() + static_cast<ptrdiff_t>(x) * 4;
            for (int k = 0; k < taps; ++k, p += 4) {
                const float w = weights[k];
                a += w * p[0];
                r += w * p[1];
                g += w * p[2];
                b += w * p[3];
            }
            out[0] = static_cast<float>(channelOf(a));
            out[1] = static_cast<float>(channelOf(r));
            out[2] = static_cast<float>(channelOf(g));
            out[3] = static_cast<float>(channelOf(b));
        }
    }

    QImage m_src;
    std::vector<float> m_kernel;
    int m_radius;
    QImage m_out;
    size_t m_values;
    std::vector<float> m_ring;
    std::vector<float> m_sums;
    std::vector<float> m_row;
};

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
    // The worker owns only its job, made here with all the memory it writes; a page gone by then
    // drops the result, and a blur that a newer capture replaces or whose backdrop goes stops where
    // it is.
    auto promise = std::make_shared<QPromise<QImage>>();
    m_blurring = true;
    m_blur.future().cancel();
    m_blur.setFuture(promise->future());
    auto job = std::make_shared<BlurJob>(behind, kSigma * dpr);
    job->result().setDevicePixelRatio(dpr);
    QThreadPool::globalInstance()->start([promise, job] {
        promise->start();
        if (job->run([&promise] { return promise->isCanceled(); }))
            promise->addResult(std::move(job->result()));
        promise->finish();
    });
}

bool ZLVBackdropFilterBlur::isBlurring() const {
    return m_refreshPending || m_blurring;
}

QImage ZLVBackdropFilterBlur::gaussianBlur(const QImage &image, double sigma) {
    if (image.isNull() || sigma <= 0)
        return image;
    BlurJob job(image, sigma);
    (void)job.run({});
    return std::move(job.result());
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
