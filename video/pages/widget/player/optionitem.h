#pragma once

#include "video/pages/widget/player/pavrikicon.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One entry of the player's options sheet. The callback is held by identity: two items are equal
// when they hold the same callback object, icon, title and subtitle.
struct OptionItem {
    using Callback = std::shared_ptr<const std::function<void()>>;

    Callback onTap;
    PavrikIcon iconData = PavrikIcon::speed;
    QString title;
    std::optional<QString> subtitle;

    [[nodiscard]] static Callback callback(std::function<void()> f) {
        return std::make_shared<const std::function<void()>>(std::move(f));
    }
    void tap() const {
        if (onTap && *onTap)
            (*onTap)();
    }
    bool operator==(const OptionItem &other) const = default;
    // "OptionItem(onTap: …, iconData: …, title: …, subtitle: null)".
    [[nodiscard]] QString toString() const;
};

// The exclusive or of the four fields' hashes.
[[nodiscard]] size_t qHash(const OptionItem &item, size_t seed = 0);
