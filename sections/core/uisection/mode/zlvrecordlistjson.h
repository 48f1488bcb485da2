#pragma once

#include <nlohmann/json.hpp>
#include <vector>

// A list of records written as a JSON array of the records' own written objects, in list order.
template <typename T> [[nodiscard]] nlohmann::ordered_json zlvRecordListJson(const std::vector<T> &records) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto &record : records)
        array.push_back(record.toJson());
    return array;
}
