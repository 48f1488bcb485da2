#pragma once

class ZlvSampleService;

// The label filter and search recommendation endpoints:
// - GET "/api/v1/video/labels": the label tree (data/filter-labels.json);
// - GET "/api/v1/layout/albumcards/bylabel?order=&label=&pagesize=&offset=": the album cards of
//   data/filter-albumcards.json (every album in several seasons) whose labels hold every
//   comma-separated label asked for ("all", "全部" and empty pieces ask nothing), by "playCount"
//   or "createTime", newest or most played first, one page of "pagesize" from "offset";
// - POST "/search/global/recommend": data/search-recommend.json as the JSON text in body.data.
class ZlvSampleBrowseRoutes final {
public:
    ZlvSampleBrowseRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
