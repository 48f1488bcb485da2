#pragma once

#include "routes/kzlvglobaljumptype.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QLatin1String>
#include <QString>
#include <cstdint>

// One work of the baby-show strip: its cover, its author and its likes.
struct BabyShowItem final : ZLVGlobalSectionBaseItem {
    // The kind code that opens a web page.
    static constexpr QLatin1String kSkipType = zlvroutes::kH5SkipType;

    std::int64_t likes = 0;
    QString userName;
    QString userIcon;
};
