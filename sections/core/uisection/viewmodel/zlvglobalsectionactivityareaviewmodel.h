#pragma once

#include "sections/core/uisection/viewmodel/showtype.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionactivityareaitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <memory>
#include <optional>
#include <vector>

struct Child;
struct ZLVSectionBlockCards;
struct ZlvArtCategoryModel;

// The icon section of a home tab's "NEW_APP_HOME_NAV_ICON" block, and of the art tab's categories.
class ZLVGlobalSectionActivityAreaViewModel final
    : public ZLVGlobalSectionViewModel<ZLVGlobalSectionActivityAreaItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionActivityAreaViewModel"};
    static constexpr QLatin1String kTemplateKey{"NEW_APP_HOME_NAV_ICON"};
    static constexpr QLatin1String kArtSearchRoute{"kZLVArtTrainingSearchPage"};

    // From a page block, as a strip; items whose detailId contains "app/newHome" are left out.
    // nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel>
    fromChild(std::shared_ptr<const Child> body);
    // From art categories: 5 columns, `showTypeValue` or a grid when not given.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionActivityAreaViewModel>
    buildWithArtCategoryList(const std::vector<ZlvArtCategoryModel> &list,
                             std::optional<ShowType> showTypeValue = std::nullopt);

    ~ZLVGlobalSectionActivityAreaViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] int columns() const { return m_columns; }
    [[nodiscard]] ShowType showTypeValue() const { return m_showTypeValue; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalSectionActivityAreaViewModel(std::int64_t typeId, std::any body);

    int m_columns = 0;
    ShowType m_showTypeValue = ShowType::list;
};
