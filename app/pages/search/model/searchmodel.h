#pragma once

#include "app/pages/search/model/program.h"

#include <QString>
#include <vector>

// The whole result of one search. Every key is required: one unreadable programme, group or
// video makes the whole answer unreadable.
struct SearchModel {
    std::int64_t totalCount = 0;
    std::int64_t videoCount = 0;
    std::vector<Program> programs;
    std::vector<Video> videos;

    bool operator==(const SearchModel &other) const = default;

    [[nodiscard]] static std::optional<SearchModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;

    // The result held in the "data" text of a search answer: the text without its first and
    // last UTF-16 unit (the service wraps the object in a one-element array), decoded as JSON.
    // Nothing for a text shorter than two units, one that is not JSON after the trim, a value
    // that is not an object or a record that breaks the reader rules.
    [[nodiscard]] static std::optional<SearchModel> fromDataText(const QString &data);
};
