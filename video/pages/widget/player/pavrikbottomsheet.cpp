/*
 * Pushes a dialog route holding a dimmed sheet, builds the caller's content inside it and keeps
 * that content at the bottom edge. The route's result goes straight to the caller's callback,
 * whether the content pops it or a press on the backdrop closes it.
 */
#include "video/pages/widget/player/pavrikbottomsheet.h"

#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvtap.h"

#include <QMouseEvent>
#include <QPainter>

PavrikBottomSheet::PavrikBottomSheet(QWidget *parent)
    : QWidget(parent) {}

void PavrikBottomSheet::show(QWidget *context, const std::function<QWidget *(QWidget *parent)> &content,
                             ZlvRouteCallback closed) {
    ZlvNavigator *navigator = ZlvNavigator::of(context);
    if (!navigator) {
        if (closed)
            closed({});
        return;
    }
    ZlvDialogOptions options;
    options.fillWindow = true;
    // The sheet paints its own dimming in paintEvent(), so a coloured barrier would darken the
    // view twice.
    options.barrierColor = Qt::transparent;
    options.transition = ZlvRouteTransition::none();
    navigator->pushDialog(
        [content](QWidget *route) {
            auto *sheet = new PavrikBottomSheet(route);
            sheet->m_content = content(sheet);
            // Gives the content an opaque white background; a plain widget would let the dimmed
            // backdrop show through.
            sheet->m_content->setAutoFillBackground(true);
            QPalette palette = sheet->m_content->palette();
            palette.setColor(QPalette::Window, Qt::white);
            sheet->m_content->setPalette(palette);
            return sheet;
        },
        options, std::move(closed));
}

void PavrikBottomSheet::paintEvent(QPaintEvent *) {
    // Black at alpha 0x8A, 138 of 255, or about 54 percent.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void PavrikBottomSheet::mousePressEvent(QMouseEvent *event) {
    // Accepted even when it closes nothing, so a second press does not travel on to the parent
    // widget.
    event->accept();
    if (!ZlvTap::isSecondPress(event))
        ZlvNavigator::closeRouteOf(this);
}

void PavrikBottomSheet::resizeEvent(QResizeEvent *) {
    if (!m_content)
        return;
    // A hint of 300 in a height of 800 puts the content at y 500; a hint of 900 is cut to 800 and
    // starts at 0.
    const int h = std::min(height(), m_content->sizeHint().height());
    m_content->setGeometry(0, height() - h, width(), h);
}
