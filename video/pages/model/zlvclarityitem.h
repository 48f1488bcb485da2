#pragma once

#include <QString>
#include <optional>

namespace zlvvideo {

// One entry of the player's clarity menu: its name, its play address and whether it is chosen.
struct ZLVClarityItem {
    QString text;
    QString url;
    bool selected = false;

    bool operator==(const ZLVClarityItem &other) const = default;
};

} // namespace zlvvideo
