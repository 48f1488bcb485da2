#pragma once

class ZlvSampleService;

// The mall: its categories ("/mer/mall/getChantCategoryList", data/mall-categories.json), the
// entries of the six recommendation positions by "recPosition" ("/mkt/getRecObjectList",
// data/mall-recommend-positions.json; an unknown position has none), the recommended goods
// ("/mer/mall/getPersonRecommendGoodsList"), and of one category its page sections
// ("/mer/v1/getChantCatePageSectionList" by "chantCate"), its sub-categories
// ("/mer/mall/getSmallCategoryList" by "cateId", both data/mall-category-pages.json) and its goods
// ("/mer/mall/selectVipGoodsList" by "bigCategory", dearest first when "searchType" is "perPrice"
// and "searchModel" "desc"). Goods come from data/mall-goods.json, paged by "pageNum" and
// "pageSize" (numbers or decimal texts).
class ZlvSampleMallRoutes final {
public:
    ZlvSampleMallRoutes() = delete;
    static void registerOn(ZlvSampleService &service);
};
