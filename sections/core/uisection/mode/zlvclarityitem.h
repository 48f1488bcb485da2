#pragma once

#include <QString>

namespace zlvsections {

// The play address of one play-list entry, as the top video window keeps it.
struct ZLVClarityItem {
    QString url;

    bool operator==(const ZLVClarityItem &other) const = default;
};

} // namespace zlvsections
