#pragma once

// Page blocks and programme cards for the section tests.
#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/child.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

inline constexpr const char *kProgrammeCardSkipType = "4f235f1c60249c3aeee54f35191be858";

// A page block with an integer type id; `extra` keys are added as they are.
inline std::shared_ptr<const Child> block(const ZlvJson &items, const ZlvJson &extra = ZlvJson::object()) {
    ZlvJson json = {{"blockName", "精选"}, {"blockIndex", "NEW_APP_CHOICE_BLOCK"},
                    {"typeId", 1},         {"moreLabel", "更多"},
                    {"jumpUrl", ""},       {"blockItems", items}};
    for (const auto &[key, value] : extra.items())
        json[key] = value;
    std::optional<Child> child = Child::fromJson(json);
    EXPECT_TRUE(child.has_value());
    return child ? std::make_shared<const Child>(*child) : nullptr;
}

// `count` programme cards titled "t0", "t1", ... with detail ids "v0", "v1", ...; without
// `withImage` the cards have no "imgUrl".
inline ZlvJson programmeItems(int count, const char *skipType = kProgrammeCardSkipType,
                              bool withImage = true) {
    ZlvJson items = ZlvJson::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        ZlvJson item = {{"itemTitle", "t" + n}, {"itemDesc", "d" + n}, {"detailId", "v" + n}};
        if (withImage)
            item["imgUrl"] = "https://127.0.0.1:1/img/c" + n + ".jpg";
        item["skipType"] = skipType;
        items.push_back(item);
    }
    return items;
}
