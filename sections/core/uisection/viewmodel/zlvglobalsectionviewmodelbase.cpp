/*
 * Holds a section's template key and source record, and decides from a block's type id whether a
 * section can be made from it.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"

#include "platform/json/zlvjsonreader.h"
#include "sections/core/uisection/mode/child.h"

ZLVGlobalSectionViewModelBase::ZLVGlobalSectionViewModelBase(std::int64_t typeId, QString templateKey,
                                                             std::any body)
    : m_templateKey(std::move(templateKey))
    , m_body(std::move(body)) {
    // The type id only proves the block was well formed; nothing reads it afterwards.
    Q_UNUSED(typeId);
}

ZLVGlobalSectionViewModelBase::~ZLVGlobalSectionViewModelBase() = default;

std::optional<std::int64_t> ZLVGlobalSectionViewModelBase::typeIdOf(const ZlvJson &typeId) {
    // The kind is tested before the value is read: 12 passes, while "12" and 12.5 both give
    // nothing.
    if (!ZlvJsonReader::isInteger(typeId))
        return std::nullopt;
    return typeId.get<std::int64_t>();
}

std::optional<std::int64_t> ZLVGlobalSectionViewModelBase::typeIdOf(const Child &block) {
    return typeIdOf(block.typeId);
}
