#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One user work attached to a card ("actWorkRspDTOList"): shown by the baby-show section and
// played by the top video window. Every key is optional and takes the default of its kind.
struct ActWorkRspDtoListElement {
    using Json = ZlvJson;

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
    ZlvJson worksStatus = "";
    QString content = QStringLiteral("null"); // text form
    ZlvJson comments = "";
    ZlvJson likeStatus = "";
    ZlvJson likes = "";
    ZlvJson followStatus = "";
    ZlvJson playNum = "";
    std::int64_t isVip = 0;
    ZlvJson videoWidth = "";
    ZlvJson videoHeight = "";
    QString zelId;
    QString userId;
    QString userName;
    QString userIcon;
    ZlvJson isXsd = "";
    ZlvJson note = "";
    ZlvJson musicInfo = "";
    QString goodsInfo;

    bool operator==(const ActWorkRspDtoListElement &other) const = default;

    [[nodiscard]] static std::optional<ActWorkRspDtoListElement> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
