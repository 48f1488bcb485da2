#pragma once

#include "platform/ui/zlvtap.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// A picture from the network: the placeholder asset while it loads, the picture fading in over
// it, the error asset (the placeholder when none is given) when it cannot be had. Clipped to
// rounded corners or a circle. Pictures come from the shared ZlvImageCache; an address that is
// not http(s) fails at once, without a request. The image keeps its picture only as it paints it,
// fitted to its size, shape and pixel ratio: when one of them changes it shows that copy stretched
// until the cache has handed it the picture again.
class ZlvNetworkImage final : public QWidget {
    Q_OBJECT
public:
    // How the picture fills the widget: cover crops, contain letterboxes, fill stretches,
    // fitWidth / fitHeight match one side and crop or leave room along the other.
    enum class Fit { cover, contain, fill, fitWidth, fitHeight };
    enum class State { idle, loading, loaded, failed };
    Q_ENUM(State)

    explicit ZlvNetworkImage(QWidget *parent = nullptr);
    ZlvNetworkImage(const QString &url, const QString &placeholderAsset, QWidget *parent = nullptr);
    ~ZlvNetworkImage() override;

    // Setting the address it already shows does nothing (a rebuild keeps the shown picture).
    void setUrl(const QString &url);
    // As setUrl, except that the picture of an address that could not be had is asked for again
    // (for an image given its address anew once the service may be back, not on every rebuild).
    void setUrlAgain(const QString &url);
    [[nodiscard]] QString url() const { return m_url; }
    // Asset paths as in the source tree ("assets/images/defaultImage.jpg") or ":/" paths; empty
    // means nothing is drawn in that state.
    void setPlaceholder(const QString &asset);
    void setErrorImage(const QString &asset);
    void setFit(Fit fit);
    [[nodiscard]] Fit fit() const { return m_fit; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal cornerRadius() const { return m_radius; }
    // An ellipse inscribed in the widget (a circle when it is square).
    void setCircle(bool circle);
    [[nodiscard]] bool isCircle() const { return m_circle; }
    // Rounds (or circles) what is drawn of the picture, the widget's box cut to where the fit
    // places it, instead of the widget's box: a picture that leaves room along one side keeps its
    // rounded corners there. Off by default.
    void setClipToPicture(bool clipToPicture);
    [[nodiscard]] bool clipsToPicture() const { return m_clipToPicture; }
    // A border drawn inside the clip; width 0 removes it.
    void setBorder(const QColor &color, qreal width);
    // 0 shows the picture at once.
    void setFadeInDuration(int milliseconds);
    [[nodiscard]] int fadeInDuration() const { return m_fadeMs; }

    [[nodiscard]] State state() const { return m_state; }
    // The size of the loaded picture (empty until one is loaded).
    [[nodiscard]] QSize pictureSize() const { return m_pictureSize; }
    // Opacity of the picture over the placeholder, 0 to 1 (1 once the fade-in ends).
    [[nodiscard]] qreal pictureOpacity() const { return m_opacity; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    void loaded();
    void failed();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // A picture scaled, fitted and clipped to the widget's size, pixel ratio and shape.
    struct Scaled {
        qint64 key = 0;
        QSize size;
        qreal radius = 0;
        bool circle = false;
        bool clipToPicture = false;
        QPixmap pixmap;
    };
    void load(const QString &url);
    // The shape a picture of that size is clipped to.
    [[nodiscard]] QPainterPath clipPath(const QSize &picture) const;
    void showPicture(const QImage &image, bool fade);
    void fail();
    void drawPicture(QPainter &painter);
    // Fits the picture in hand and lets it go: from then on the fitted copy is all that is kept.
    void fitAndRelease();
    // Asks the cache for the picture again, to fit it anew.
    void fetchAgain();
    void drawFallback(QPainter &painter, const QImage &image);
    // The widget's size in device pixels, and whether `scaled` was fitted to it and to its shape.
    [[nodiscard]] QSize pixelSize() const;
    [[nodiscard]] bool fitsShape(const Scaled &scaled) const;
    // Draws `image` scaled as it paints, without smoothing, where the fit places it and clipped to
    // the shape: the stand-in for a fit that waits for a later turn.
    void drawRoughly(QPainter &painter, const QImage &image, qreal opacity);
    // Where a picture of that size is drawn in the widget, as the fit places it.
    [[nodiscard]] QRectF pictureRect(const QSize &picture) const;
    // Makes `scaled` the picture at the widget's size, shape and pixel ratio, unless it is already.
    void fitPicture(const QImage &image, Scaled &scaled) const;

    QString m_url;
    QImage m_placeholder;
    QImage m_error;
    // The picture until it is fitted.
    QImage m_image;
    QSize m_pictureSize;
    Scaled m_scaledImage;
    Fit m_fit = Fit::cover;
    State m_state = State::idle;
    qreal m_radius = 0;
    bool m_circle = false;
    bool m_clipToPicture = false;
    QColor m_borderColor;
    qreal m_borderWidth = 0;
    int m_fadeMs = 300;
    qreal m_opacity = 0;
    quint64 m_generation = 0;
    ZlvTap m_tap;
    bool m_fetchingAgain = false;
    QVariantAnimation *m_fade = nullptr;
};
