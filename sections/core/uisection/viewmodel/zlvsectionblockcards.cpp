/*
 * Reads a block's type id, testing the pointer first so that a null block also gives nothing.
 */
#include "sections/core/uisection/viewmodel/zlvsectionblockcards.h"

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

std::optional<std::int64_t> ZLVSectionBlockCards::typeIdOf(const std::shared_ptr<const Child> &body) {
    if (!body)
        return std::nullopt;
    return ZLVGlobalSectionViewModelBase::typeIdOf(*body);
}
