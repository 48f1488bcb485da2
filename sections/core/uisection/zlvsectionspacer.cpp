/*
 * Takes up a fixed height in a section list and leaves the width to the layout.
 */
#include "sections/core/uisection/zlvsectionspacer.h"

ZLVSectionSpacer::ZLVSectionSpacer(int height, QWidget *parent)
    : ZLVSectionView(parent) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ZLVSectionSpacer::~ZLVSectionSpacer() = default;
