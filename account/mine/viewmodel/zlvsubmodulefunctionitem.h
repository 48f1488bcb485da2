#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// One tile of the mine screen: a function, an order, a service or a counter.
struct ZLVSubmoduleFunctionItem {
    QString title;
    QString icon;  // asset of the account package; empty for counters
    QString route; // app route URI, empty beside a local route, "signout" for the sign-out tile
    std::optional<QString> localRoute; // a registered route name pushed instead of jumping
    std::int64_t count = 0;            // counters only

    bool operator==(const ZLVSubmoduleFunctionItem &other) const = default;
};
