#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

#include <QString>
#include <cstdint>

// The fourteen keys, "id" to "delFlag", that an art category (ZlvArtCategoryModel) and a node of
// the art category tree (ZlvArtSubCategoryListModel) share, read and written in this order.
struct ZlvArtCategoryFields final {
    struct Rules {
        ZlvKeyRule<std::int64_t> integer;
        ZlvKeyRule<QString> text;
        ZlvKeyRule<QString> created; // "createBy" and "createTime"
    };

    template <typename Record> static void read(ZlvJsonReader &in, Record &r, const Rules &rules) {
        in.integer("id", r.id, rules.integer);
        in.integer("parentId", r.parentId, rules.integer);
        in.text("typeName", r.typeName, rules.text);
        in.text("shortName", r.shortName, rules.text);
        in.integer("typeDeep", r.typeDeep, rules.integer);
        in.text("typeIcon", r.typeIcon, rules.text);
        in.integer("sort", r.sort, rules.integer);
        in.text("status", r.status, rules.text);
        in.text("homepageShow", r.homepageShow, rules.text);
        in.text("createBy", r.createBy, rules.created);
        in.text("createTime", r.createTime, rules.created);
        in.text("updateBy", r.updateBy, rules.text);
        in.text("updateTime", r.updateTime, rules.text);
        in.text("delFlag", r.delFlag, rules.text);
    }

    // An object of the shared keys; the record adds its own after them.
    template <typename Record> [[nodiscard]] static ZlvJson write(const Record &r) {
        using W = ZlvJsonWriter;
        return ZlvJson{
            {"id", r.id},
            {"parentId", r.parentId},
            {"typeName", W::text(r.typeName)},
            {"shortName", W::text(r.shortName)},
            {"typeDeep", r.typeDeep},
            {"typeIcon", W::text(r.typeIcon)},
            {"sort", r.sort},
            {"status", W::text(r.status)},
            {"homepageShow", W::text(r.homepageShow)},
            {"createBy", W::text(r.createBy)},
            {"createTime", W::text(r.createTime)},
            {"updateBy", W::text(r.updateBy)},
            {"updateTime", W::text(r.updateTime)},
            {"delFlag", W::text(r.delFlag)},
        };
    }
};
