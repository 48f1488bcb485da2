#include "sections/core/uisection/mode/art/zlvartsubcategorylistmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"
#include "sections/core/uisection/mode/zlvrecordlistjson.h"

using Json = nlohmann::ordered_json;
using W = ZlvJsonWriter;

std::optional<ZlvArtSubCategoryListModel> ZlvArtSubCategoryListModel::fromJson(const Json &json) {
    return read(json, 1);
}

std::optional<ZlvArtSubCategoryListModel> ZlvArtSubCategoryListModel::read(const Json &json, int level) {
    if (level > kMaxDepth)
        return std::nullopt;
    const auto text = zlvOr(QString());
    const auto integer = zlvOr<std::int64_t>(0);
    ZlvArtSubCategoryListModel r;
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
    in.text("createBy", r.createBy, text);
    in.text("createTime", r.createTime, text);
    in.text("updateBy", r.updateBy, text);
    in.text("updateTime", r.updateTime, text);
    in.text("delFlag", r.delFlag, text);
    in.anyAsIs("categoryFirst", r.categoryFirst);
    in.anyAsIs("categorySecond", r.categorySecond);
    in.list<ZlvArtSubCategoryListModel>(
        "subCategoryList", r.subCategoryList, [level](const Json &child) { return read(child, level + 1); },
        false);
    if (!in.ok())
        return std::nullopt;
    return r;
}

Json ZlvArtSubCategoryListModel::toJson() const {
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
        {"subCategoryList", zlvRecordListJson(subCategoryList)},
    };
}
