/*
 * Reads and writes a category tree recursively: fromJson starts the private read at level 1, which
 * calls itself for children one level deeper, and toJson nests the nodes again.
 */
#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"

#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/art/zlvartcategoryfields.h"

std::optional<ZlvArtSubCategoryListModel> ZlvArtSubCategoryListModel::fromJson(const ZlvJson &json) {
    return read(json, 1);
}

std::optional<ZlvArtSubCategoryListModel> ZlvArtSubCategoryListModel::read(const ZlvJson &json, int level) {
    // Tested before anything is read: with the limit at 32, a node at level 32 is still read,
    // while its child arrives with level 33 and fails.
    if (level > kMaxDepth)
        return std::nullopt;
    const auto text = zlvOr(QString());
    ZlvArtSubCategoryListModel r;
    ZlvJsonReader in(json);
    ZlvArtCategoryFields::read(in, r, {zlvOr<std::int64_t>(0), text, text});
    in.anyAsIs("categoryFirst", r.categoryFirst);
    in.anyAsIs("categorySecond", r.categorySecond);
    // The lambda carries the level down; passing fromJson here instead would restart the count at
    // 1 for each child and disable the limit.
    in.list<ZlvArtSubCategoryListModel>(
        "subCategoryList", r.subCategoryList,
        [level](const ZlvJson &child) { return read(child, level + 1); }, false);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtSubCategoryListModel::toJson() const {
    ZlvJson json = ZlvArtCategoryFields::write(*this);
    json["categoryFirst"] = categoryFirst;
    json["categorySecond"] = categorySecond;
    json["subCategoryList"] = zlvRecordListJson(subCategoryList);
    return json;
}
