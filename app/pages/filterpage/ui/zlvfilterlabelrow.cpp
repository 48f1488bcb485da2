#include "app/pages/filterpage/ui/zlvfilterlabelrow.h"

#include <algorithm>

ZLVFilterLabelRow::ZLVFilterLabelRow(QWidget *parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ZLVFilterLabelRow::~ZLVFilterLabelRow() = default;

void ZLVFilterLabelRow::addItem(QWidget *item) {
    item->setParent(this);
    item->show();
    m_items << item;
    updateGeometry();
    arrange(width(), true);
}

int ZLVFilterLabelRow::heightForWidth(int width) const {
    return arrange(width, false);
}

QSize ZLVFilterLabelRow::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const QWidget *item : m_items) {
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
    }
    return {width, height};
}

QSize ZLVFilterLabelRow::minimumSizeHint() const {
    // The wrapped height comes from heightForWidth at the width given; a least height taken at
    // some earlier, narrower width would stay in the layouts above as blank space.
    return {0, sizeHint().height()};
}

void ZLVFilterLabelRow::resizeEvent(QResizeEvent *) {
    arrange(width(), true);
}

int ZLVFilterLabelRow::arrange(int width, bool apply) const {
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    for (QWidget *item : m_items) {
        const QSize hint = item->sizeHint();
        if (x > 0 && x + hint.width() > width) {
            x = 0;
            y += lineHeight;
            lineHeight = 0;
        }
        if (apply)
            item->setGeometry(x, y, std::min(hint.width(), std::max(width, 1)), hint.height());
        x += hint.width();
        lineHeight = std::max(lineHeight, hint.height());
    }
    return y + lineHeight;
}
