/*
 * Reads and writes one art category: ZlvArtCategoryFields handles the fourteen shared keys, then
 * three keys of this record follow.
 */
#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"

#include "sections/core/uisection/mode/art/zlvartcategoryfields.h"

std::optional<ZlvArtCategoryModel> ZlvArtCategoryModel::fromJson(const ZlvJson &json) {
    ZlvArtCategoryModel r;
    ZlvJsonReader in(json);
    // The rules are positional: integer, text, created. Only createBy and createTime take the
    // third one, which supplies a fallback, so the other twelve shared keys stay required.
    ZlvArtCategoryFields::read(in, r,
                               {zlvRequired<std::int64_t>(), zlvRequired<QString>(), zlvOr(QString())});
    in.integer("categoryFirst", r.categoryFirst, zlvOr<std::int64_t>(0));
    in.anyAsIs("categorySecond", r.categorySecond);
    in.anyAsIs("subCategoryList", r.subCategoryList);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtCategoryModel::toJson() const {
    ZlvJson json = ZlvArtCategoryFields::write(*this);
    json["categoryFirst"] = categoryFirst;
    json["categorySecond"] = categorySecond;
    json["subCategoryList"] = subCategoryList;
    return json;
}
