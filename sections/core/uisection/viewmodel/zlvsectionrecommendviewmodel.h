#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionrecommenditem.h"
#include "sections/core/uisection/viewmodel/zlvsectionvipmessageitem.h"

#include <QLatin1String>
#include <memory>
#include <optional>

struct Child;
struct ZLVSectionBlockCards;

// The member tab's recommendation strips ("APP_MES_NEW", "APP_MES_RECOMMEND"), with the member
// panel when the block carries one.
class ZLVSectionRecommendViewModel final : public ZLVGlobalSectionViewModel<ZLVSectionRecommendItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionRecommendViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVSectionRecommendViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVSectionRecommendViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    // None when the block has no member panel record.
    [[nodiscard]] const std::optional<ZLVSectionVIPMessageItem> &vipMessageItem() const {
        return m_vipMessageItem;
    }

private:
    friend struct ZLVSectionBlockCards;
    ZLVSectionRecommendViewModel(std::int64_t typeId, QString templateKey, std::any body);

    std::optional<ZLVSectionVIPMessageItem> m_vipMessageItem;
};
