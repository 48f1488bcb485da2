#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QLatin1String>
#include <QString>
#include <cstdint>

// One work of the baby-show strip: its cover, its author and its likes.
struct BabyShowItem final : ZLVGlobalSectionBaseItem {
    // The kind code that opens a web page.
    static constexpr QLatin1String kSkipType{"35eb8339f34b4531b7238a23b55f0418"};

    std::int64_t likes = 0;
    QString userName;
    QString userIcon;
};
