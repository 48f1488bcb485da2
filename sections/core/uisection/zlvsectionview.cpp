/*
 * Supplies the defaults of a list entry: a null view model and a rebuild that changes nothing.
 */
#include "sections/core/uisection/zlvsectionview.h"

ZLVSectionView::ZLVSectionView(QWidget *parent)
    : QWidget(parent) {}

ZLVSectionView::~ZLVSectionView() = default;

std::shared_ptr<ZLVGlobalSectionViewModelBase> ZLVSectionView::sectionViewModel() const {
    return {};
}

void ZLVSectionView::rebuild() {}
