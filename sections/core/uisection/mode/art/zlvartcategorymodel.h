#pragma once

#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

// One category of the art home (an element of the "body" of "/art/homePage/orgCategoryList").
// Its "subCategoryList" is held and written back exactly as it came.
struct ZlvArtCategoryModel {
    using Json = nlohmann::ordered_json;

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
    Json categorySecond;  // null when absent
    Json subCategoryList; // null when absent

    bool operator==(const ZlvArtCategoryModel &other) const = default;

    [[nodiscard]] static std::optional<ZlvArtCategoryModel> fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
};
