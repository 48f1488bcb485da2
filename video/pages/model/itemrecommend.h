#pragma once

#include "platform/core/zlvjson.h"
#include "video/pages/model/iitem.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One recommended or former-season entry of the right-hand list. Absent keys stay absent.
class ItemRecommend final : public IItem {
public:
    std::optional<QString> topicTitle;
    std::optional<QString> coverUrl;
    // The id to load when the entry is chosen.
    std::optional<QString> itemId;
    std::optional<QString> bundleId;
    std::optional<QString> alyId;
    std::optional<QString> title;
    std::optional<QString> year;
    std::optional<QString> businessKey;
    // 0 marks a programme.
    std::optional<std::int64_t> type;
    std::optional<QString> subTitle;
    // Seconds as decimal text (the "duration" key).
    std::optional<QString> durationText;

    [[nodiscard]] static std::optional<ItemRecommend> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;

    [[nodiscard]] QString duration() const;
    [[nodiscard]] int getItemType() const override { return 0; }

    bool operator==(const ItemRecommend &other) const = default;
};

// A list of records as the view proxies share them with the page.
using ItemRecommendList = std::vector<std::shared_ptr<ItemRecommend>>;
