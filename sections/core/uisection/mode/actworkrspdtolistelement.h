#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One user work attached to a card ("actWorkRspDTOList"): shown by the baby-show section and
// played by the top video window. Every key is optional and takes the default of its kind.
struct ActWorkRspDtoListElement {
    using Json = nlohmann::ordered_json;

    QString workId;
    QString resourceId;
    QString resourceUrl;
    QString title;
    QString watermarkName;
    std::int64_t watermarkType = 0;
    QString watermarkIcon;
    QString id;
    QString worksId;
    QString actId;
    Json worksStatus = "";
    QString content = QStringLiteral("null"); // text form
    Json comments = "";
    Json likeStatus = "";
    Json likes = "";
    Json followStatus = "";
    Json playNum = "";
    std::int64_t isVip = 0;
    Json videoWidth = "";
    Json videoHeight = "";
    QString zelId;
    QString userId;
    QString userName;
    QString userIcon;
    Json isXsd = "";
    Json note = "";
    Json musicInfo = "";
    QString goodsInfo;

    bool operator==(const ActWorkRspDtoListElement &other) const = default;

    [[nodiscard]] static std::optional<ActWorkRspDtoListElement> fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};
