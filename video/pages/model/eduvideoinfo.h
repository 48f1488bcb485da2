#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"
#include "video/pages/model/mergoodsofknowledge.h"

#include <QString>
#include <optional>

// One knowledge (education) video, the body of "/mer/getKnowledgeDetails/v1". Absent keys stay
// absent. alreadyBuy and knowledgeCollectStatus are changed in place by a coin order and a
// collection toggle.
struct EduVideoInfo {
    // Also the goods id of a coin order.
    std::optional<QString> knowledgeId;
    std::optional<QString> knowledgeName;
    std::optional<QString> knowledgeDetail;
    std::optional<ZlvNumber> playNum;
    // 1 for a paid video.
    std::optional<ZlvNumber> needPay;
    std::optional<QString> goodsId;
    std::optional<bool> alreadyBuy;
    // 2 marks a video whose cover the players show as its audio cover.
    std::optional<ZlvNumber> knowledgeType;
    std::optional<MerGoodsOfKnowledge> merGoodsOfKnowledge;
    std::optional<bool> knowledgeCollectStatus;
    // The series: key of the episode list.
    std::optional<QString> bundleId;
    std::optional<QString> coverUrl;
    std::optional<QString> alyId;
    // The id of its programme record.
    std::optional<QString> itemId;
    // "free" in any letter case makes a paid video free.
    std::optional<QString> freeScope;
    std::optional<QString> title;

    [[nodiscard]] static std::optional<EduVideoInfo> fromJson(const ZlvJson &json);
    // "merGoodsOfKnowledge" only when there is a goods record.
    [[nodiscard]] ZlvJson toJson() const;

    bool operator==(const EduVideoInfo &other) const = default;
};
