#pragma once

#include <QString>
#include <optional>

// What the player slot shows: a play address, or the copyright refusal (allowed false).
struct PlayInfo {
    std::optional<QString> url;
    bool allowed = true;

    [[nodiscard]] bool canPlay() const { return allowed && url && !url->isEmpty(); }
};
