#include "sections/core/uisection/mode/art/zlvartcategorymodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using Json = nlohmann::ordered_json;
using W = ZlvJsonWriter;

std::optional<ZlvArtCategoryModel> ZlvArtCategoryModel::fromJson(const Json &json) {
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtCategoryModel r;
    ZlvJsonReader in(json);
    in.integer("id", r.id, integer);
    in.integer("parentId", r.parentId, integer);
    in.text("typeName", r.typeName, text);
    in.text("shortName", r.shortName, text);
    in.integer("typeDeep", r.typeDeep, integer);
    in.text("typeIcon", r.typeIcon, text);
    in.integer("sort", r.sort, integer);
    in.text("status", r.status, text);
    in.text("homepageShow", r.homepageShow, text);
    in.text("createBy", r.createBy, zlvOr(QString()));
    in.text("createTime", r.createTime, zlvOr(QString()));
    in.text("updateBy", r.updateBy, text);
    in.text("updateTime", r.updateTime, text);
    in.text("delFlag", r.delFlag, text);
    in.integer("categoryFirst", r.categoryFirst, zlvOr<std::int64_t>(0));
    in.anyAsIs("categorySecond", r.categorySecond);
    in.anyAsIs("subCategoryList", r.subCategoryList);
    if (!in.ok())
        return std::nullopt;
    return r;
}

Json ZlvArtCategoryModel::toJson() const {
    return Json{
        {"id", id},
        {"parentId", parentId},
        {"typeName", W::text(typeName)},
        {"shortName", W::text(shortName)},
        {"typeDeep", typeDeep},
        {"typeIcon", W::text(typeIcon)},
        {"sort", sort},
        {"status", W::text(status)},
        {"homepageShow", W::text(homepageShow)},
        {"createBy", W::text(createBy)},
        {"createTime", W::text(createTime)},
        {"updateBy", W::text(updateBy)},
        {"updateTime", W::text(updateTime)},
        {"delFlag", W::text(delFlag)},
        {"categoryFirst", categoryFirst},
        {"categorySecond", categorySecond},
        {"subCategoryList", subCategoryList},
    };
}
