/*
 * Answers the mall's requests from JSON data, picking entries by category, position or flag and
 * cutting pages with goodsPage. Parameters are read leniently: a missing or malformed one becomes
 * a default, and an unknown key leads to an empty list instead of an error. Filtering and sorting
 * come before paging, so the order runs on across pages and "total" counts all matches. No handler
 * changes any shared state.
 */
#include "sample-service/lib/zlvsamplemallroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// A parameter given as a JSON number or as decimal text, as the client sends either; `fallback`
// for anything else.
long long numberParam(const Json &params, const char *key, long long fallback) {
    // The check must come first, because [] on a const object requires the key to exist.
    if (!params.is_object() || !params.contains(key))
        return fallback;
    const Json &value = params[key];
    if (value.is_number_integer())
        return value.get<long long>();
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // At most nine digits, so stoll cannot overflow. Signs and spaces are refused: the text
        // "-5" gives the fallback, while the number -5 is returned as it is.
        if (!text.empty() && text.size() < 10 && std::all_of(text.begin(), text.end(), ::isdigit))
            return std::stoll(text);
    }
    return fallback;
}

// The key's value as text ("12" for 12 or "12").
Json goodsPage(const Json &list, const Json &params) {
    // Pages count from 1, and smaller numbers read as the first page, which keeps the start index
    // from going negative.
    const long long pageNum = std::max(1LL, numberParam(params, "pageNum", 1));
    const long long pageSize = std::clamp(numberParam(params, "pageSize", 20), 1LL, 500LL);
    Json out = Json::array();
    // Page 3 of size 20 covers indexes 40 to 59. With 45 entries it holds five, and page 4 is an
    // empty array.
    const long long from = (pageNum - 1) * pageSize;
    for (long long i = from; i < from + pageSize && i < (long long)list.size(); ++i)
        out.push_back(list[std::size_t(i)]);
    return out;
}

// The entry of a category page, or an empty object.
Json categoryPage(ZlvSampleService &service, const std::string &cateId) {
    // An object keyed by category id. The entry is returned as a copy, so it outlives this local.
    const Json pages = service.data(u"mall-category-pages"_s);
    if (pages.is_object() && pages.contains(cateId) && pages[cateId].is_object())
        return pages[cateId];
    return Json::object();
}

// A missing key or a wrong type gives an empty array, so the list fields of the replies are arrays
// even when the data has nothing.
Json listOf(const Json &object, const char *key) {
    if (object.is_object() && object.contains(key) && object[key].is_array())
        return object[key];
    return Json::array();
}
} // namespace

void ZlvSampleMallRoutes::registerOn(ZlvSampleService &service) {
    service.addFirstBaseRoute(u"/mer/mall/getChantCategoryList"_s, [&service](const ZlvSampleRequest &) {
        return service.data(u"mall-categories"_s);
    });

    service.addFirstBaseRoute(u"/mkt/getRecObjectList"_s, [&service](const ZlvSampleRequest &request) {
        const Json positions = service.data(u"mall-recommend-positions"_s);
        const std::string code = request.bodyText("recPosition");
        // The contains test guards the [] on a const object, which must not be used with an
        // unknown position.
        const Json entries = positions.is_object() && positions.contains(code)
                                 ? listOf(positions[code], "allAdvList")
                                 : Json::array();
        return Json{{"pageNum", 1},
                    {"pageSize", 100},
                    {"totalPages", 1},
                    {"allAdvList", goodsPage(entries, request.json)}};
    });

    service.addFirstBaseRoute(
        u"/mer/mall/getPersonRecommendGoodsList"_s, [&service](const ZlvSampleRequest &request) {
            Json recommended = Json::array();
            // listOf returns its own copy, which the loop keeps alive; a reference into the
            // temporary result could dangle.
            for (const Json &goods : listOf(service.data(u"mall-goods"_s), "list")) {
                // Goods without a "recommendStatus" read as 0 and are left out.
                if (goods.value("recommendStatus", 0) == 1)
                    recommended.push_back(goods);
            }
            // The total is taken before paging: with 45 recommended goods, page 3 of 20 reports 45
            // and lists five.
            return Json{{"total", recommended.size()}, {"list", goodsPage(recommended, request.json)}};
        });

    service.addFirstBaseRoute(
        u"/mer/v1/getChantCatePageSectionList"_s, [&service](const ZlvSampleRequest &request) {
            const Json entry = categoryPage(service, request.bodyText("chantCate"));
            return Json{{"merMallGoodsSectionList", listOf(entry, "merMallGoodsSectionList")}};
        });

    service.addFirstBaseRoute(u"/mer/mall/getSmallCategoryList"_s,
                              [&service](const ZlvSampleRequest &request) {
                                  // The same entry that holds the page sections also holds the
                                  // sub-categories, so both routes must be asked with the same
                                  // ids.
                                  const Json entry = categoryPage(service, request.bodyText("cateId"));
                                  return Json{{"chantCategoryList", listOf(entry, "chantCategoryList")}};
                              });

    service.addFirstBaseRoute(u"/mer/mall/selectVipGoodsList"_s, [&service](const ZlvSampleRequest &request) {
        // The two defaults differ on purpose: a request without a category reads as -1 and goods
        // without one as -2, so they never match each other.
        const long long category = numberParam(request.json, "bigCategory", -1);
        std::vector<Json> goods;
        for (const Json &entry : listOf(service.data(u"mall-goods"_s), "list")) {
            if (entry.value("bigCategory", -2LL) == category)
                goods.push_back(entry);
        }
        // Any other "searchType" keeps the order of the data.
        if (request.bodyText("searchType") == "perPrice") {
            const bool descending = request.bodyText("searchModel") == "desc";
            // Equal prices keep their data order in both directions. Goods without a price count
            // as 0, and any "searchModel" but "desc" sorts cheapest first.
            std::stable_sort(goods.begin(), goods.end(), [descending](const Json &a, const Json &b) {
                const double pa = a.value("perPrice", 0.0);
                const double pb = b.value("perPrice", 0.0);
                return descending ? pa > pb : pa < pb;
            });
        }
        Json list = Json::array();
        // Moving is fine because goods is not read again.
        for (Json &entry : goods)
            list.push_back(std::move(entry));
        return Json{{"total", list.size()}, {"list", goodsPage(list, request.json)}};
    });
}
