#pragma once

// A judge of what a window paints, from a grab of it: the colour a page or card shows behind its
// contents (the colour most of its pixels have, pictures left out), whether a text reads on a
// dark card, and whether a rounded shape leaves the pixels outside its outline as the backdrop
// behind it. Positions are logical; the grab may be of any pixel ratio.
#include "platform/ui/zlvnetworkimage.h"
#include "tests/support/zlvlayoutoracle.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainterPath>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace zlvpaint {

inline QString nameOf(const QColor &color) {
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

// What of `widget` shows in `top`: its rectangle in `top`'s coordinates, cut by every ancestor.
inline QRect shownRect(const QWidget *widget, const QWidget *top) {
    QRect shown(widget->mapTo(top, QPoint(0, 0)), widget->size());
    for (const QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget())
        shown &= QRect(up->mapTo(top, QPoint(0, 0)), up->size());
    return shown & top->rect();
}

// The pictures shown under `widget`, in `top`'s coordinates.
inline QRegion picturesUnder(const QWidget *widget, const QWidget *top) {
    QRegion pictures;
    for (const ZlvNetworkImage *picture : widget->findChildren<ZlvNetworkImage *>()) {
        if (picture->isVisibleTo(top))
            pictures += shownRect(picture, top);
    }
    return pictures;
}

// The colour most pixels of `area` (logical, in the grabbed widget's coordinates) have, and the
// share of the area it covers.
struct Dominant {
    QColor color;
    double share = 0;
};

inline Dominant dominantColor(const QImage &grab, const QRegion &area) {
    const qreal ratio = grab.devicePixelRatio();
    QHash<QRgb, qint64> counts;
    qint64 total = 0;
    for (const QRect &rect : area) {
        const QRect pixels(QPoint(int(std::ceil(rect.left() * ratio)), int(std::ceil(rect.top() * ratio))),
                           QPoint(int(std::floor((rect.right() + 1) * ratio)) - 1,
                                  int(std::floor((rect.bottom() + 1) * ratio)) - 1));
        const QRect inside = pixels & grab.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                ++counts[grab.pixel(x, y)];
                ++total;
            }
        }
    }
    Dominant dominant;
    qint64 best = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > best) {
            best = it.value();
            dominant.color = QColor::fromRgba(it.key());
        }
    }
    dominant.share = total > 0 ? double(best) / double(total) : 0;
    return dominant;
}

inline bool sameColor(const QColor &a, const QColor &b, int tolerance = 2) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The relative luminance and contrast ratio of the web's accessibility guidelines.
inline double luminance(const QColor &color) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

inline double contrast(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What `box` shows behind its contents: its shown rectangle less its rounded corners (`radius`),
// less `holes` and the pictures on it.
inline Dominant backgroundOf(const QImage &grab, const QWidget *top, const QWidget *box, int radius,
                             const QRegion &holes = QRegion()) {
    const QRect whole(box->mapTo(top, QPoint(0, 0)), box->size());
    QRegion area = QRegion(whole.adjusted(radius, 0, -radius, 0)) + whole.adjusted(0, radius, 0, -radius);
    area &= shownRect(box, top);
    area -= holes;
    area -= picturesUnder(box, top);
    return dominantColor(grab, area);
}

// A fault when `box` shows another colour than `expected` behind its contents.
inline QStringList backgroundFaults(const QImage &grab, const QWidget *top, const QWidget *box,
                                    const QColor &expected, const QString &what, int radius = 0,
                                    const QRegion &holes = QRegion()) {
    const Dominant shown = backgroundOf(grab, top, box, radius, holes);
    if (shown.share == 0 || sameColor(shown.color, expected))
        return {};
    return {QStringLiteral("%1 (%2) shows %3 behind its contents, not %4")
                .arg(what, zlvlayout::where(box), nameOf(shown.color), nameOf(expected))};
}

// A dark card whose texts read on it: darker than the page's cards by far, and the strongest ink
// of each text it holds at least 4.5 times as bright or dark as the card (the guidelines' ratio
// for body text).
inline QStringList darkCardFaults(const QImage &grab, const QWidget *top, const QWidget *card,
                                  const QColor &cardColor, int radius) {
    QStringList faults;
    const Dominant shown = backgroundOf(grab, top, card, radius);
    if (shown.share == 0)
        return faults;
    if (luminance(shown.color) > 0.2 || contrast(shown.color, cardColor) < 3)
        faults << QStringLiteral("the dark card %1 shows %2, hardly darker than the cards' %3")
                      .arg(zlvlayout::where(card), nameOf(shown.color), nameOf(cardColor));
    const qreal ratio = grab.devicePixelRatio();
    for (const QWidget *text : card->findChildren<QWidget *>()) {
        if (!text->isVisibleTo(top) || zlvlayout::shownTextOf(text).text.trimmed().isEmpty())
            continue;
        const QRect rect = shownRect(text, top);
        double best = 1;
        for (int y = int(rect.top() * ratio); y < int((rect.bottom() + 1) * ratio); ++y)
            for (int x = int(rect.left() * ratio); x < int((rect.right() + 1) * ratio); ++x)
                if (grab.rect().contains(x, y))
                    best = std::max(best, contrast(QColor::fromRgb(grab.pixel(x, y)), shown.color));
        if (best < 4.5)
            faults << QStringLiteral("\"%1\" (%2) reads at %3:1 on the dark card")
                          .arg(zlvlayout::shownTextOf(text).text, zlvlayout::where(text))
                          .arg(best, 0, 'f', 1);
    }
    return faults;
}

// Where a shape rounded by `radius` inside `box` (logical, in the grab's coordinates) leaves a
// pixel of `withShape` different from the same pixel of `backdrop`, the grab without the shape.
// Pixels within a pixel and a half of the outline are antialiasing and are not judged.
inline QStringList outsideShapeFaults(const QImage &withShape, const QImage &backdrop, const QRect &box,
                                      qreal radius, const QString &what) {
    QStringList faults;
    const qreal ratio = withShape.devicePixelRatio();
    QPainterPath outline;
    outline.addRoundedRect(QRectF(box), radius, radius);
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    const QPainterPath band = stroker.createStroke(outline);
    int wrong = 0;
    QPoint first;
    for (int y = int(box.top() * ratio); y < int((box.bottom() + 1) * ratio); ++y) {
        for (int x = int(box.left() * ratio); x < int((box.right() + 1) * ratio); ++x) {
            const QPointF at((x + 0.5) / ratio, (y + 0.5) / ratio);
            if (outline.contains(at) || band.contains(at) || !withShape.rect().contains(x, y))
                continue;
            if (!sameColor(QColor::fromRgb(withShape.pixel(x, y)), QColor::fromRgb(backdrop.pixel(x, y)),
                           3)) {
                if (wrong++ == 0)
                    first = QPoint(x, y);
            }
        }
    }
    if (wrong > 0)
        faults << QStringLiteral("%1: %2 pixels outside its rounded outline differ from the backdrop, the "
                                 "first at %3,%4 (%5 where the backdrop is %6)")
                      .arg(what)
                      .arg(wrong)
                      .arg(first.x())
                      .arg(first.y())
                      .arg(nameOf(QColor::fromRgb(withShape.pixel(first))),
                           nameOf(QColor::fromRgb(backdrop.pixel(first))));
    return faults;
}

} // namespace zlvpaint
