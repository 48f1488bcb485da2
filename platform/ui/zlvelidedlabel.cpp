/*
 * Draws text cut to a number of lines or a height, with an ellipsis where something is left out.
 * layoutLines does the breaking and layoutFor caches its result for one width; painting,
 * heightForWidth and isElided all read that result, so the text measured is the text drawn.
 * Changes that affect breaking clear this cache and the cached size hint before the parent layout
 * is told to measure again, whereas colour and alignment only need a repaint.
 */
#include "platform/ui/zlvelidedlabel.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace {

// The toolkit's own cut: the longest start of `text` that fits `width` with "…" after it. Using
// QFontMetrics::elidedText keeps the label and any check of what it shows on one rule.
QString elide(const QString &text, const QFont &font, qreal width) {
    const QFontMetrics metrics(font);
    // Text that fits comes back unchanged; layoutLines compares the result with its input to learn
    // whether anything was cut.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, int(width));
}

// The height of `lines` drawn one under another: each line as high as the tallest font that draws
// it (a fallback font may be taller than the label's own), one leading apart, as QPainter lays
// text out.
qreal blockHeight(const QStringList &lines, const QFont &font) {
    const QFontMetricsF metrics(font);
    // No lines still measure as one line of the font, so an empty label keeps its height.
    if (lines.isEmpty())
        return metrics.height();
    constexpr qreal kUnbounded = 1e6;
    return metrics
        .boundingRect(QRectF(0, 0, kUnbounded, kUnbounded), Qt::AlignLeft | Qt::AlignTop, lines.join(u'\n'))
        .height();
}

} // namespace

ZlvElidedLabel::ZlvElidedLabel(QWidget *parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

ZlvElidedLabel::ZlvElidedLabel(const QString &text, QWidget *parent)
    : ZlvElidedLabel(parent) {
    setText(text);
}

ZlvElidedLabel::~ZlvElidedLabel() = default;

ZlvElidedLabel *ZlvElidedLabel::caption(const QString &text, int pixelSize, const QColor &color,
                                        QWidget *parent, bool bold) {
    auto *label = new ZlvElidedLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setColor(color);
    // Mouse events pass to the widget beneath, so a caption placed on a button does not take its
    // press.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void ZlvElidedLabel::setText(const QString &text) {
    if (text == m_text)
        return;
    m_text = text;
    m_layout.reset();
    m_sizeHint.reset();
    updateGeometry();
    update();
}

void ZlvElidedLabel::setMaxLines(int lines) {
    m_maxLines = qMax(0, lines);
    m_layout.reset();
    m_sizeHint.reset();
    QSizePolicy policy = sizePolicy();
    // A single line has the same wrapping at any width. With 0 (no limit) or several lines the
    // height depends on the width, so layouts must ask heightForWidth.
    policy.setHeightForWidth(m_maxLines != 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

void ZlvElidedLabel::setMaxTextHeight(int height) {
    m_maxTextHeight = qMax(0, height);
    // A height of 0 lifts the limit again.
    setMaximumHeight(m_maxTextHeight > 0 ? m_maxTextHeight : QWIDGETSIZE_MAX);
    m_layout.reset();
    m_sizeHint.reset();
    updateGeometry();
    update();
}

void ZlvElidedLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void ZlvElidedLabel::setColor(const QColor &color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
}

QColor ZlvElidedLabel::color() const {
    return m_color.isValid() ? m_color : palette().color(foregroundRole());
}

void ZlvElidedLabel::setPixelSize(int size) {
    QFont font = this->font();
    font.setPixelSize(size);
    // A changed font arrives in changeEvent, which clears the cached layout and size hint.
    setFont(font);
}

QStringList ZlvElidedLabel::layoutLines(int width, bool *elided) const {
    if (elided)
        *elided = false;
    QStringList lines;
    if (m_text.isEmpty() || width <= 0)
        return lines;
    // Explicit line breaks end lines as in the toolkit's text.
    const QStringList paragraphs = m_text.split(u'\n');
    const qreal leading = QFontMetricsF(font()).leading();
    // The maximum height applies to the whole widget, so the margins are taken off the room for
    // text.
    const qreal room = m_maxTextHeight > 0
                           ? m_maxTextHeight - contentsMargins().top() - contentsMargins().bottom()
                           : std::numeric_limits<qreal>::max();
    // Starts one leading below zero because leading lies only between lines: three lines of 20
    // with a leading of 2 use 64, not 66.
    qreal used = -leading;
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString &paragraph = paragraphs[p];
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            used += leading + line.height();
            // The next line, about as high as this one, would not be whole.
            const bool lastFitting = used + leading + line.height() > room;
            // The line limit closes the text at that line whether or not more follows; the height
            // limit does so only when text remains in this paragraph or a later one. The check
            // comes after a line is made, so the first line is shown even if it is taller than the
            // room.
            const bool lastAllowed =
                (m_maxLines > 0 && lines.size() == m_maxLines - 1) ||
                (lastFitting && line.textStart() + line.textLength() < paragraph.size()) ||
                (lastFitting && p + 1 < paragraphs.size());
            if (lastAllowed) {
                // Everything left of the paragraph is taken, not just this line's part, so the cut
                // can fall inside a word and fill the width instead of stopping at the wrap.
                const QString rest = paragraph.mid(line.textStart());
                // Text on later lines also makes this one end in "…".
                const bool more = p + 1 < paragraphs.size();
                const QString shown = elide(more ? rest + QString(kEllipsis) : rest, font(), width);
                if (elided)
                    *elided = shown != rest;
                lines << shown;
                layout.endLayout();
                return lines;
            }
            // The space at a wrap belongs to the line before it and is trimmed off here.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines << QString();
    }
    return lines;
}

const ZlvElidedLabel::Layout &ZlvElidedLabel::layoutFor(int width) const {
    // Only one width is remembered, so callers that alternate between widths lay the text out each
    // time. The returned reference is good until the next call with another width or the next
    // reset.
    if (!m_layout || m_layout->width != width) {
        Layout layout{width, {}, false};
        layout.lines = layoutLines(width, &layout.elided);
        m_layout = std::move(layout);
    }
    return *m_layout;
}

QStringList ZlvElidedLabel::linesForWidth(int width) const {
    return layoutFor(width).lines;
}

bool ZlvElidedLabel::isElided() const {
    return layoutFor(contentsRect().width()).elided;
}

QSize ZlvElidedLabel::sizeHint() const {
    if (!m_sizeHint) {
        const QFontMetricsF metrics(font());
        qreal widest = 0;
        const QStringList paragraphs = m_text.split(u'\n');
        for (const QString &paragraph : paragraphs)
            widest = qMax(widest, metrics.horizontalAdvance(paragraph));
        // As wide as the widest paragraph, every paragraph takes one line.
        const QStringList lines = m_maxLines > 0 ? paragraphs.mid(0, m_maxLines) : paragraphs;
        m_sizeHint = QSize(int(std::ceil(widest)), int(std::ceil(blockHeight(lines, font()))));
    }
    // Margins are added after the cached part, so a change of margins does not make the cache
    // stale.
    const QMargins margins = contentsMargins();
    return m_sizeHint->grownBy(margins);
}

QSize ZlvElidedLabel::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    // One line of the text's own fonts.
    const QString first = m_text.section(u'\n', 0, 0);
    const QStringList line = first.isEmpty() ? QStringList() : QStringList{first};
    // The narrowest useful width is that of the ellipsis alone, which lets a layout shrink the
    // label far below its text.
    return {int(std::ceil(metrics.horizontalAdvance(QString(kEllipsis)))) + margins.left() + margins.right(),
            int(std::ceil(blockHeight(line, font()))) + margins.top() + margins.bottom()};
}

int ZlvElidedLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // The given width includes the margins, but the lines are broken in what remains, as
    // paintEvent does with the contents rectangle. If nothing remains, the result is still one
    // line high.
    const QStringList lines = linesForWidth(width - margins.left() - margins.right());
    return int(std::ceil(blockHeight(lines, font()))) + margins.top() + margins.bottom();
}

void ZlvElidedLabel::paintEvent(QPaintEvent *) {
    const QRect area = contentsRect();
    const QStringList lines = linesForWidth(area.width());
    if (lines.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(color());
    painter.setFont(font());
    // The toolkit stacks the lines at the heights of the fonts that really draw them.
    painter.drawText(QRectF(area), int(m_alignment), lines.join(u'\n'));
}

void ZlvElidedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        // Both caches hold measurements made with the old font.
        m_layout.reset();
        m_sizeHint.reset();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
