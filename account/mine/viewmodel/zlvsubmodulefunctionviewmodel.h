#pragma once

#include "account/mine/viewmodel/zlvsubmodulefunctionitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>

// One group of mine screen tiles with the number of tiles per row the screen aims at.
class ZLVSubmoduleFunctionViewModel final : public ZLVGlobalSectionViewModel<ZLVSubmoduleFunctionItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVSubmoduleFunctionViewModel"};

    ZLVSubmoduleFunctionViewModel(const QString &templateKey, const QString &title, const QString &moreLink,
                                  int columns);

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] int columns() const { return m_columns; }

private:
    int m_columns;
};
