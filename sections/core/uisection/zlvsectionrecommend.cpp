/*
 * Sets up the shared recommendation section with a line count of 0, so card descriptions may wrap.
 */
#include "sections/core/uisection/zlvsectionrecommend.h"

ZLVSectionRecommend::ZLVSectionRecommend(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel,
                                         QWidget *parent)
    : ZLVSectionRecommendBase(std::move(viewModel), 0, parent) {}

ZLVSectionRecommend::~ZLVSectionRecommend() = default;
