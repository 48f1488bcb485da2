#pragma once

#include "sections/core/uisection/viewmodel/sectionmallgridviewitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;

// The mall grid of the "NEW_APP_HOME_SCRM" block.
class ZLVSectionMallGridViewModel final : public ZLVGlobalSectionViewModel<SectionMallGridViewItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionMallGridViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVSectionMallGridViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVSectionMallGridViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVSectionMallGridViewModel(std::int64_t typeId, QString templateKey, std::any body);
};
