#pragma once

#include "platform/core/zlvjson.h"

#include <optional>
#include <vector>

// A whole answer that is a JSON array of records, read with T::fromJson element by element. One
// element that is not a readable record fails the whole list: the caller keeps what it had.
template <typename T> [[nodiscard]] std::optional<std::vector<T>> zlvReadRecordList(const ZlvJson &json) {
    if (!json.is_array())
        return std::nullopt;
    std::vector<T> list;
    list.reserve(json.size());
    for (const ZlvJson &element : json) {
        std::optional<T> record = T::fromJson(element);
        if (!record)
            return std::nullopt;
        list.push_back(std::move(*record));
    }
    return list;
}
