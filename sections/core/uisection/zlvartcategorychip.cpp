/*
 * A push button that keeps its full title and cuts the shown text anew from it, so a chip that
 * grows wider gets its letters back.
 */
#include "sections/core/uisection/zlvartcategorychip.h"
#include "platform/ui/zlvplaintext.h"

#include <QFontMetrics>
#include <algorithm>

ZLVArtCategoryChip::ZLVArtCategoryChip(QWidget *parent)
    : QPushButton(parent) {}

ZLVArtCategoryChip::~ZLVArtCategoryChip() = default;

void ZLVArtCategoryChip::setTitle(const QString &title) {
    m_title = title;
    ZlvPlainText::setToolTip(this, title);
    fitText();
}

void ZLVArtCategoryChip::resizeEvent(QResizeEvent *event) {
    QPushButton::resizeEvent(event);
    fitText();
}

void ZLVArtCategoryChip::fitText() {
    // Cut with an ellipsis where the tile is too narrow.
    const int room = std::max(0, width() - 8);
    // A chip 130 wide leaves 122 for text; the same 122 stands in while the width is 8 or less.
    ZlvPlainText::setText(this, fontMetrics().elidedText(m_title, Qt::ElideRight, room > 0 ? room : 122));
}
