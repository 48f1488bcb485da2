/*
 * Converts between the JSON body of a video list and ResultListWrapper, whose records are read and
 * written by VideoInfo. One ZlvJsonReader is used for the whole reading, so a single bad value
 * turns the result into nullopt.
 */
#include "video/pages/model/resultlistwrapper.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ResultListWrapper> ResultListWrapper::fromJson(const ZlvJson &json) {
    ZlvJsonReader in(json);
    ResultListWrapper out;
    in.number("total", out.total);
    in.number("pageNum", out.pageNum);
    in.number("pageSize", out.pageSize);
    // Without this test a missing or null list would end up as an engaged, empty vector.
    if (in.ok() && json.contains("resItems") && !json["resItems"].is_null()) {
        std::vector<VideoInfo> items;
        in.list<VideoInfo>("resItems", items, &VideoInfo::fromJson, true);
        out.resItems = std::move(items);
    }
    if (!in.ok())
        return std::nullopt;
    return out;
}

ZlvJson ResultListWrapper::toJson() const {
    using W = ZlvJsonWriter;
    ZlvJson out{
        {"total", W::optionalNumber(total)},
        {"pageNum", W::optionalNumber(pageNum)},
        {"pageSize", W::optionalNumber(pageSize)},
    };
    if (resItems)
        out["resItems"] = zlvRecordListJson(*resItems);
    return out;
}
