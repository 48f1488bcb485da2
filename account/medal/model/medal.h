#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One medal of the user's wall. Every list that holds a medal shares the same object, so a change
// of its flags shows wherever it is listed.
//
// Every key may be absent or null (the field is then absent), but a present value must have its
// kind: a value of another kind makes the medal, and the answer that holds it, unreadable.
class Medal final {
public:
    [[nodiscard]] static std::optional<Medal> fromJson(const ZlvJson &json);
    // The nine keys in reading order; absent values as null.
    [[nodiscard]] ZlvJson toJson() const;

    std::optional<QString> alias;
    std::optional<std::int64_t> seq;
    std::optional<QString> name;
    std::optional<QString> image;
    std::optional<QString> title;
    std::vector<QString> description;
    std::optional<bool> isGotted;
    std::optional<bool> isWearing;
    std::optional<QString> url;

    // Picked for wearing (its confirm button shows); never read or written.
    bool isSelected = false;
};

using MedalList = std::vector<std::shared_ptr<Medal>>;
