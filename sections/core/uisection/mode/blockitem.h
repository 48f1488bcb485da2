#pragma once

#include "platform/core/zlvjson.h"
#include "sections/core/uisection/mode/actworkrspdtolistelement.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One card of a page block (an element of the block's "blockItems"). Every key is optional and
// takes the default of its kind; the text-form keys read "null" when missing.
struct BlockItem {
    using Json = ZlvJson;

    QString itemTitle;
    QString itemDesc;
    QString itemTag;
    QString imgUrl;
    std::int64_t imgWidth = 0;
    std::int64_t imgHeight = 0;
    QString imgUrl2;
    QString skipType;
    QString jumpUrl;
    QString jumpParam;
    QString detailId;
    ZlvJson advType = "";
    QString actApply = QStringLiteral("null");
    QString score;
    QString applyUrl;
    QString applyNum;
    QString actLive = QStringLiteral("null");
    QString advIndex;
    QString oriPrice = QStringLiteral("null");
    QString perPrice = QStringLiteral("null");
    QString playNumber = QStringLiteral("null");
    QString videoType = QStringLiteral("null");
    std::vector<ActWorkRspDtoListElement> actWorkRspDTOList;
    QString fareFree = QStringLiteral("null");
    QString canApply = QStringLiteral("null");

    bool operator==(const BlockItem &other) const = default;

    [[nodiscard]] static std::optional<BlockItem> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
