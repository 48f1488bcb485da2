#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One node of the label tree of "/api/v1/video/labels". Every key is required with its exact JSON
// type; "children" may be missing or null (a leaf). The tree is read to a depth of kMaxDepth: a
// deeper node fails the whole reading, so hostile nesting cannot exhaust the stack.
struct ZlvVideoLables {
    static constexpr int kMaxDepth = 32;

    QString name;
    QString label;
    std::int64_t sort = 0; // read, not used
    std::optional<std::vector<ZlvVideoLables>> children;

    bool operator==(const ZlvVideoLables &other) const = default;

    [[nodiscard]] static std::optional<ZlvVideoLables> fromJson(const ZlvJson &json);
    // A leaf writes "children" as null.
    [[nodiscard]] ZlvJson toJson() const;

private:
    // The node itself is `level`.
    [[nodiscard]] static std::optional<ZlvVideoLables> read(const ZlvJson &json, int level);
};
