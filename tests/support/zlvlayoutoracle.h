#pragma once

// A geometric judge of what a window shows: every visible text is laid out again with the font its
// widget uses, the way the toolkit places text in a rectangle, and the ink of every glyph (from the
// fonts the layout really picked, fallbacks included) must lie inside the widget and inside each of
// its ancestors up to the first scrolled content; no widget may run past its parent's edge.
// Checks of other kinds add their own functions beside these and reuse the walk.
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "tests/support/zlvshowntext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <vector>

namespace zlvlayout {

// Antialiasing may spill less than this past an edge without losing a stroke.
inline constexpr qreal kSlack = 0.5;

// The box of a glyph's outline (the font engine's own boxes are rounded out to whole pixels).
inline QRectF glyphBox(const QRawFont &font, quint32 glyph) {
    static QHash<QString, QRectF> boxes;
    const QString key = QStringLiteral("%1/%2/%3/%4")
                            .arg(font.familyName(), font.styleName())
                            .arg(font.pixelSize())
                            .arg(glyph);
    const auto found = boxes.constFind(key);
    if (found != boxes.constEnd())
        return *found;
    const QRectF box = font.pathForGlyph(glyph).boundingRect();
    boxes.insert(key, box);
    return box;
}

// A short path to a widget for fault messages.
inline QString where(const QWidget *widget) {
    QStringList path;
    for (const QWidget *w = widget; w && path.size() < 4; w = w->parentWidget()) {
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName());
    }
    return path.join(u'/');
}

inline QString describe(const QRectF &r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// The ink of each line of `text` drawn into `area` with `flags`, placed as QPainter::drawText
// places it: lines stacked at their real heights (the tallest font of each line) one leading
// apart, the block aligned in the area, each line aligned across it.
inline std::vector<QRectF> inkOfText(const QString &text, const QFont &font, const QRectF &area, int flags) {
    std::vector<QRectF> inks;
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    const qreal lineWidth = (flags & Qt::TextWordWrap) ? qMax<qreal>(0, area.width()) : 0x01000000;
    qreal height = -leading;
    std::vector<QTextLine> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        lines.push_back(line);
        // The toolkit draws no line below the one that reaches the bottom.
        if (height >= area.height())
            break;
    }
    layout.endLayout();
    qreal top = area.top();
    if (flags & Qt::AlignBottom)
        top += area.height() - height;
    else if (flags & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    for (const QTextLine &line : lines) {
        QRectF ink;
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const QRectF box = glyphBox(raw, glyphs[i]).translated(positions[i]);
                if (!box.isEmpty())
                    ink = ink.isNull() ? box : ink.united(box);
            }
        }
        if (ink.isNull())
            continue;
        qreal left = area.left();
        const qreal width = line.naturalTextWidth();
        if (flags & Qt::AlignRight)
            left += area.width() - width;
        else if (flags & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        inks.push_back(ink.translated(left, top));
    }
    return inks;
}

// A text a widget draws: its characters, font, the rectangle it is placed in and the flags.
struct ShownText {
    QString text;
    QFont font;
    QRectF area;
    int flags = 0;
};

// The text a widget of a known kind shows, or an empty text.
inline ShownText shownTextOf(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->pixmap().isNull() || label->text().isEmpty())
            return {};
        QRectF area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                     -label->margin());
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = int(QFontMetricsF(label->font()).horizontalAdvance(u'x') / 2);
        if (indent > 0) {
            const Qt::Alignment align = label->alignment();
            if (align & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (align & Qt::AlignRight)
                area.setRight(area.right() - indent);
            if (align & Qt::AlignTop)
                area.setTop(area.top() + indent);
            if (align & Qt::AlignBottom)
                area.setBottom(area.bottom() - indent);
        }
        int flags = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        return {zlvshown::labelText(label), label->font(), area, flags};
    }
    if (const auto *label = qobject_cast<const ZlvElidedLabel *>(widget)) {
        const QStringList lines = label->shownLines();
        if (lines.isEmpty())
            return {};
        return {lines.join(u'\n'), label->font(), QRectF(label->contentsRect()), int(label->alignment())};
    }
    // Text-only buttons draw their one line centred.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty() || !button->icon().isNull())
            return {};
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return {zlvshown::buttonText(button), button->font(), QRectF(button->rect()), int(Qt::AlignCenter)};
    }
    return {};
}

// Scrolled content and a carousel's slides may hold more than they show, by design.
inline bool clipsByDesign(const QWidget *parent) {
    if (qobject_cast<const ZlvCarousel *>(parent))
        return true;
    const auto *area = parent ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) : nullptr;
    return area && area->viewport() == parent;
}

// Whether `inner`, in `widget`'s coordinates, stays inside the widget and each ancestor up to
// scrolled content; otherwise a fault naming the first edge it crosses.
inline bool staysInside(const QWidget *widget, QRectF inner, const QWidget *top, QString *crossed) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QRectF bounds = QRectF(w->rect()).adjusted(-kSlack, -kSlack, kSlack, kSlack);
        if (!bounds.contains(inner)) {
            *crossed = QStringLiteral("%1 (ink at %2 in %3x%4)")
                           .arg(w == widget ? QStringLiteral("its own edge") : where(w), describe(inner))
                           .arg(w->width())
                           .arg(w->height());
            return false;
        }
        if (w == top || clipsByDesign(w->parentWidget()))
            return true;
        inner.translate(w->pos());
    }
    return true;
}

inline void checkText(const QWidget *widget, const QWidget *top, QStringList &faults) {
    const ShownText shown = shownTextOf(widget);
    if (shown.text.isEmpty())
        return;
    for (const QRectF &ink : inkOfText(shown.text, shown.font, shown.area, shown.flags)) {
        QString crossed;
        if (!staysInside(widget, ink, top, &crossed)) {
            faults << QStringLiteral("\"%1\" (%2, %3 px) crosses %4")
                          .arg(shown.text, where(widget))
                          .arg(QFontInfo(shown.font).pixelSize())
                          .arg(crossed);
            return;
        }
    }
}

inline void checkInsideParent(const QWidget *widget, QStringList &faults) {
    const QWidget *parent = widget->parentWidget();
    if (!parent || clipsByDesign(parent))
        return;
    // A picture cropped to fill may be larger than what shows of it.
    if (const auto *picture = qobject_cast<const ZlvNetworkImage *>(widget);
        picture && picture->fit() == ZlvNetworkImage::Fit::cover)
        return;
    const QRect geometry = widget->geometry();
    if (!parent->rect().contains(geometry) && !geometry.isEmpty())
        faults << QStringLiteral("%1 at %2,%3 %4x%5 runs past its parent %6 %7x%8")
                      .arg(where(widget))
                      .arg(geometry.x())
                      .arg(geometry.y())
                      .arg(geometry.width())
                      .arg(geometry.height())
                      .arg(where(parent))
                      .arg(parent->width())
                      .arg(parent->height());
}

// Every fault of the widgets visible under `top`.
inline QStringList faultsOf(const QWidget *top) {
    QStringList faults;
    for (const QWidget *widget : top->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(top) || widget->isWindow())
            continue;
        checkText(widget, top, faults);
        checkInsideParent(widget, faults);
    }
    return faults;
}

} // namespace zlvlayout
