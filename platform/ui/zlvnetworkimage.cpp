#include "platform/ui/zlvnetworkimage.h"

#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvimagecache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTimer>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// Fitting a picture is the slow part of painting one. A turn of the event loop that would fit many
// (the paint of a page of pictures that came while it was hidden, shown at once) fits what its
// share of a frame allows; the others show their placeholder, or are drawn scaled as they paint
// without smoothing, and are fitted in the turns after.
constexpr qint64 kFitBudgetNs = 3'000'000;
constexpr int kFrameMs = 16;

struct FitBudget {
    qint64 spentNs = 0;
    bool resetQueued = false;
};

FitBudget &fitBudget() {
    static FitBudget budget;
    return budget;
}

// Runs `fit` when what is left of this turn's budget allows, and counts its time; false when it
// has to wait for a later turn. The next turn starts with a whole budget.
template <class Fit> bool fitInTurn(Fit &&fit) {
    FitBudget &budget = fitBudget();
    if (budget.spentNs >= kFitBudgetNs)
        return false;
    QElapsedTimer clock;
    clock.start();
    fit();
    budget.spentNs += clock.nsecsElapsed();
    if (!budget.resetQueued) {
        budget.resetQueued = true;
        QTimer::singleShot(0, qApp, [] { fitBudget() = {}; });
    }
    return true;
}

} // namespace

ZlvNetworkImage::ZlvNetworkImage(QWidget *parent)
    : QWidget(parent) {}

ZlvNetworkImage::ZlvNetworkImage(const QString &url, const QString &placeholderAsset, QWidget *parent)
    : ZlvNetworkImage(parent) {
    setPlaceholder(placeholderAsset);
    setUrl(url);
}

ZlvNetworkImage::~ZlvNetworkImage() = default;

void ZlvNetworkImage::setUrl(const QString &url) {
    if (url == m_url && m_state != State::idle)
        return;
    load(url);
}

void ZlvNetworkImage::setUrlAgain(const QString &url) {
    if (url == m_url && (m_state == State::loading || m_state == State::loaded))
        return;
    load(url);
}

void ZlvNetworkImage::load(const QString &url) {
    m_url = url;
    ++m_generation;
    if (m_fade)
        m_fade->stop();
    m_image = QImage();
    m_pictureSize = {};
    m_scaledImage = {};
    m_fetchingAgain = false;
    m_opacity = 0;

    const QUrl address(url);
    if (!ZlvImageCache::isLoadable(address)) {
        fail();
        return;
    }
    ZlvImageCache &cache = ZlvImageCache::instance();
    if (const QImage hit = cache.cached(address); !hit.isNull()) {
        showPicture(hit, false);
        return;
    }
    m_state = State::loading;
    update();
    const quint64 generation = m_generation;
    cache.load(address, this, [this, generation](const QImage &image) {
        if (generation != m_generation)
            return;
        if (image.isNull())
            fail();
        else
            showPicture(image, m_fadeMs > 0);
    });
}

void ZlvNetworkImage::showPicture(const QImage &image, bool fade) {
    m_image = image;
    m_pictureSize = image.size();
    m_state = State::loaded;
    if (fade) {
        m_opacity = 0;
        // Made at the first fade: most images of a long page are never seen loading.
        if (!m_fade) {
            m_fade = new QVariantAnimation(this);
            m_fade->setStartValue(0.0);
            m_fade->setEndValue(1.0);
            m_fade->setEasingCurve(QEasingCurve::InOutQuad);
            connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
                m_opacity = value.toReal();
                update();
            });
        }
        m_fade->setDuration(m_fadeMs);
        m_fade->start();
    } else {
        m_opacity = 1;
    }
    if (m_fit == Fit::fitWidth || m_fit == Fit::fitHeight)
        updateGeometry();
    // A picture on screen is fitted now, in the turn its download was decoded, rather than in the
    // next paint, which would fit every picture that arrived meanwhile at once. One off screen
    // waits until it is painted.
    if (!size().isEmpty() && !visibleRegion().isEmpty())
        fitAndRelease();
    update();
    Q_EMIT loaded();
}

void ZlvNetworkImage::fitAndRelease() {
    fitPicture(m_image, m_scaledImage);
    m_image = QImage();
}

void ZlvNetworkImage::fetchAgain() {
    if (m_fetchingAgain)
        return;
    const QUrl address(m_url);
    ZlvImageCache &cache = ZlvImageCache::instance();
    if (QImage hit = cache.cached(address); !hit.isNull()) {
        m_image = std::move(hit);
        return;
    }
    m_fetchingAgain = true;
    const quint64 generation = m_generation;
    cache.load(address, this, [this, generation](const QImage &image) {
        if (generation != m_generation)
            return;
        m_fetchingAgain = false;
        // Gone meanwhile (the service fails it now): the stretched copy stays.
        if (!image.isNull()) {
            m_image = image;
            update();
        }
    });
}

void ZlvNetworkImage::fail() {
    m_state = State::failed;
    update();
    Q_EMIT failed();
}

void ZlvNetworkImage::setPlaceholder(const QString &asset) {
    m_placeholder = ZlvImageCache::instance().asset(ZlvAssets::path(asset));
    update();
}

void ZlvNetworkImage::setErrorImage(const QString &asset) {
    m_error = ZlvImageCache::instance().asset(ZlvAssets::path(asset));
    update();
}

void ZlvNetworkImage::setFit(Fit fit) {
    if (fit == m_fit)
        return;
    m_fit = fit;
    // The fitted copy is kept, marked out of date, to be shown until the picture is fitted anew.
    m_scaledImage.key = 0;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(fit == Fit::fitWidth);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ZlvNetworkImage::setCornerRadius(qreal radius) {
    m_radius = qMax<qreal>(0, radius);
    update();
}

void ZlvNetworkImage::setCircle(bool circle) {
    m_circle = circle;
    update();
}

void ZlvNetworkImage::setClipToPicture(bool clipToPicture) {
    m_clipToPicture = clipToPicture;
    update();
}

void ZlvNetworkImage::setBorder(const QColor &color, qreal width) {
    m_borderColor = color;
    m_borderWidth = qMax<qreal>(0, width);
    update();
}

void ZlvNetworkImage::setFadeInDuration(int milliseconds) {
    m_fadeMs = qMax(0, milliseconds);
}

QSize ZlvNetworkImage::sizeHint() const {
    if (!m_pictureSize.isEmpty())
        return m_pictureSize;
    if (!m_placeholder.isNull())
        return m_placeholder.size();
    return {100, 100};
}

bool ZlvNetworkImage::hasHeightForWidth() const {
    return m_fit == Fit::fitWidth;
}

int ZlvNetworkImage::heightForWidth(int width) const {
    const QSize shown = m_pictureSize.isEmpty() ? m_placeholder.size() : m_pictureSize;
    if (shown.isEmpty())
        return QWidget::heightForWidth(width);
    return qRound(qreal(width) * shown.height() / shown.width());
}

QPainterPath ZlvNetworkImage::clipPath(const QSize &picture) const {
    const QRectF box = m_clipToPicture ? pictureRect(picture) & QRectF(rect()) : QRectF(rect());
    QPainterPath clip;
    if (m_circle)
        clip.addEllipse(box);
    else if (m_radius > 0)
        clip.addRoundedRect(box, m_radius, m_radius);
    else
        clip.addRect(box);
    return clip;
}

QSize ZlvNetworkImage::pixelSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize().expandedTo({1, 1});
}

bool ZlvNetworkImage::fitsShape(const Scaled &scaled) const {
    return scaled.size == pixelSize() && scaled.radius == m_radius && scaled.circle == m_circle &&
           scaled.clipToPicture == m_clipToPicture;
}

void ZlvNetworkImage::drawPicture(QPainter &painter) {
    if (m_opacity <= 0)
        return;
    if (m_image.isNull() && (m_scaledImage.key == 0 || !fitsShape(m_scaledImage)))
        fetchAgain();
    if (!m_image.isNull() && !fitInTurn([this] { fitAndRelease(); })) {
        QTimer::singleShot(kFrameMs, this, qOverload<>(&QWidget::update));
        // Meanwhile an image that has shown no picture yet keeps its placeholder; otherwise the
        // picture in hand is drawn roughly, in the widget's present size and shape, which an
        // older fitted copy may not have.
        if (m_scaledImage.pixmap.isNull() && !m_placeholder.isNull()) {
            if (m_opacity >= 1)
                drawFallback(painter, m_placeholder);
        } else {
            drawRoughly(painter, m_image, m_opacity);
        }
        return;
    }
    if (m_scaledImage.pixmap.isNull()) {
        if (m_opacity >= 1)
            drawFallback(painter, m_placeholder);
        return;
    }
    painter.setOpacity(m_opacity);
    if (m_scaledImage.size == pixelSize())
        painter.drawPixmap(QPointF(0, 0), m_scaledImage.pixmap);
    else
        painter.drawPixmap(rect(), m_scaledImage.pixmap);
    painter.setOpacity(1);
}

void ZlvNetworkImage::drawFallback(QPainter &painter, const QImage &image) {
    if (image.isNull())
        return;
    // The placeholder and error pictures are the same few assets in every image: one fitted copy
    // of each per size and shape serves every image showing it.
    const QSize pixels = pixelSize();
    const QString key = u"zlv-fallback:%1:%2x%3:%4:%5:%6:%7:%8"_s.arg(image.cacheKey())
                            .arg(pixels.width())
                            .arg(pixels.height())
                            .arg(m_radius)
                            .arg(m_circle ? 1 : 0)
                            .arg(int(m_fit))
                            .arg(devicePixelRatioF())
                            .arg(m_clipToPicture ? 1 : 0);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        Scaled scaled;
        fitPicture(image, scaled);
        pixmap = scaled.pixmap;
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(QPointF(0, 0), pixmap);
}

void ZlvNetworkImage::drawRoughly(QPainter &painter, const QImage &image, qreal opacity) {
    painter.save();
    painter.setClipPath(clipPath(image.size()));
    painter.setOpacity(opacity);
    painter.drawImage(pictureRect(image.size()), image);
    painter.restore();
}

QRectF ZlvNetworkImage::pictureRect(const QSize &picture) const {
    const QSizeF area = size();
    const QSizeF source = picture;
    QSizeF drawn = area;
    switch (m_fit) {
    case Fit::fill:
        break;
    case Fit::contain:
        drawn = source.scaled(area, Qt::KeepAspectRatio);
        break;
    case Fit::cover:
        drawn = source.scaled(area, Qt::KeepAspectRatioByExpanding);
        break;
    case Fit::fitWidth:
        drawn = QSizeF(area.width(), source.height() * area.width() / source.width());
        break;
    case Fit::fitHeight:
        drawn = QSizeF(source.width() * area.height() / source.height(), area.height());
        break;
    }
    return {QPointF((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2), drawn};
}

void ZlvNetworkImage::fitPicture(const QImage &image, Scaled &scaled) const {
    // Scaling, fitting and clipping are the slow part of painting: done once per picture, size
    // and shape into a picture of the widget's own size and pixel ratio, which every paint then
    // copies as it is.
    if (scaled.key != image.cacheKey() || !fitsShape(scaled)) {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = pixelSize();
        scaled.key = image.cacheKey();
        scaled.size = pixels;
        scaled.radius = m_radius;
        scaled.circle = m_circle;
        scaled.clipToPicture = m_clipToPicture;
        const QRectF drawn = pictureRect(image.size());
        QImage fitted = image.scaled((drawn.size() * ratio).toSize().expandedTo({1, 1}),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        QImage canvas(pixels, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(ratio);
        canvas.fill(Qt::transparent);
        QPainter compose(&canvas);
        compose.setRenderHint(QPainter::Antialiasing);
        compose.setClipPath(clipPath(image.size()));
        compose.drawImage(drawn.topLeft(), fitted);
        compose.end();
        scaled.pixmap = QPixmap::fromImage(std::move(canvas));
    }
}

void ZlvNetworkImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The pictures come clipped to the widget's shape already.
    const QImage &fallback = (m_state == State::failed && !m_error.isNull()) ? m_error : m_placeholder;
    if (m_state != State::loaded || m_opacity < 1)
        drawFallback(painter, fallback);
    if (m_state == State::loaded)
        drawPicture(painter);

    if (m_borderWidth > 0 && m_borderColor.isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = rect();
        const qreal half = m_borderWidth / 2;
        const QRectF inner = box.adjusted(half, half, -half, -half);
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        if (m_circle)
            painter.drawEllipse(inner);
        else if (m_radius > 0)
            painter.drawRoundedRect(inner, qMax<qreal>(0, m_radius - half), qMax<qreal>(0, m_radius - half));
        else
            painter.drawRect(inner);
    }
}

void ZlvNetworkImage::mousePressEvent(QMouseEvent *event) {
    // Without a listener the press goes on to the parent (a card that handles the tap itself).
    if (event->button() == Qt::LeftButton &&
        isSignalConnected(QMetaMethod::fromSignal(&ZlvNetworkImage::clicked))) {
        m_tap.press(event);
        return;
    }
    QWidget::mousePressEvent(event);
}

void ZlvNetworkImage::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && m_tap.isPressed()) {
        if (m_tap.release(event, rect()))
            Q_EMIT clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
