#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One node of the art category tree ("/art/orgSearchPage/categoryFirstList" and
// "/art/orgSearchPage/categorySubList"); its children are read with this same reader.
struct ZlvArtSubCategoryListModel {
    using Json = ZlvJson;

    // Deeper trees fail the reading: hostile nesting must not exhaust the stack.
    static constexpr int kMaxDepth = 32;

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
    ZlvJson categoryFirst;  // null when absent
    ZlvJson categorySecond; // null when absent
    std::vector<ZlvArtSubCategoryListModel> subCategoryList;

    bool operator==(const ZlvArtSubCategoryListModel &other) const = default;

    // The node itself is level 1; a node below level kMaxDepth fails the whole reading.
    [[nodiscard]] static std::optional<ZlvArtSubCategoryListModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;

private:
    [[nodiscard]] static std::optional<ZlvArtSubCategoryListModel> read(const ZlvJson &json, int level);
};
