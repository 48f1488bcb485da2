#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionmallactivityareaitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvmallhomeitem.h"

#include <QLatin1String>

// The category icon grid of the mall category page, built from its categories; 4 columns.
class ZLVGlobalSectionMallActivityAreaViewModel final
    : public ZLVGlobalSectionViewModel<ZLVGlobalSectionMallActivityAreaItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionMallActivityAreaViewModel"};
    static constexpr QLatin1String kTemplateKey{"NEW_APP_HOME_NAV_ICON"};

    // A null entry of the list is skipped.
    explicit ZLVGlobalSectionMallActivityAreaViewModel(const ZLVMallHomeItemList &list);
    ~ZLVGlobalSectionMallActivityAreaViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] int columns() const { return m_columns; }

private:
    int m_columns = 4;
};
