#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One category of the art home (an element of the "body" of "/art/homePage/orgCategoryList").
// Its "subCategoryList" is held and written back exactly as it came.
struct ZlvArtCategoryModel {
    using Json = ZlvJson;

    std::int64_t id = 0;
    std::int64_t parentId = 0;
    QString typeName;
    QString shortName;
    std::int64_t typeDeep = 0;
    QString typeIcon;
    std::int64_t sort = 0;
    QString status;
    QString homepageShow;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    std::int64_t categoryFirst = 0;
    ZlvJson categorySecond;  // null when absent
    ZlvJson subCategoryList; // null when absent

    bool operator==(const ZlvArtCategoryModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtCategoryModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
