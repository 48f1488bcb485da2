#pragma once

#include <QString>
#include <cstdint>

// One tab of the art tab's recommendation bar; `order` is the sort order it stands for.
struct ZLVSectionArtProgrammeTitleItem {
    QString title;
    bool isSelected = false;
    std::int64_t order = 0;

    bool operator==(const ZLVSectionArtProgrammeTitleItem &other) const = default;
};
