/*
 * Serves a directory of organisations from JSON data: lists of banners, categories and areas, plus
 * recommendation, search, detail and introduction. The two list requests share one chain: filter
 * the records, sort them in the client's order, then cut them to a page of reduced entries.
 * Numeric parameters that are absent or unreadable drop their filter or take a default instead of
 * failing the request. The client's position is optional throughout, and without it distances are
 * left out or blank.
 */
#include "sample-service/lib/zlvsampleartroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// A parameter as the client may send it: a text or a number; nothing for null or missing.
std::optional<std::int64_t> intParam(const Json &params, const char *key) {
    // A failed conversion counts as a missing parameter: the text 12 gives 12, while 12a and 1.5
    // give nothing.
    const std::optional<std::string> text = ZlvSampleRequest::textIn(params, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = QString::fromStdString(*text).toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

std::optional<double> realParam(const Json &params, const char *key) {
    const std::optional<std::string> text = ZlvSampleRequest::textIn(params, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = QString::fromStdString(*text).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Metres between two points on the earth.
double metresBetween(double lat1, double lng1, double lat2, double lng2) {
    constexpr double kEarthRadius = 6371000.0;
    const double rad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * rad;
    const double dLng = (lng2 - lng1) * rad;
    // This is the haversine formula on a sphere: the value runs from 0 for the same point to 1 for
    // opposite points, and the arctangent below turns it into an angle. One degree of latitude
    // comes to about 111195 metres.
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLng / 2) * std::sin(dLng / 2);
    return 2 * kEarthRadius * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

std::string distanceText(double metres) {
    // Below a kilometre the text has whole metres, from there on kilometres with one decimal:
    // 850.4 gives 850m and 1234 gives 1.2km.
    if (metres < 1000)
        return std::to_string(int(std::lround(metres))) + "m";
    return QString::number(metres / 1000.0, 'f', 1).toStdString() + "km";
}

// The client's position as sent. Latitude without longitude, or the reverse, counts as no
// position, so metresTo() then returns nothing and each caller decides what that means.
struct Origin {
    std::optional<double> lat;
    std::optional<double> lng;

    [[nodiscard]] std::optional<double> metresTo(const Json &org) const {
        if (!lat || !lng)
            return std::nullopt;
        return metresBetween(*lat, *lng, org["addrLat"].get<double>(), org["addrLng"].get<double>());
    }
};

Origin originOf(const Json &params, const char *latKey, const char *lngKey) {
    return {realParam(params, latKey), realParam(params, lngKey)};
}

// One organisation as the search and recommendation pages list it.
Json listEntry(const Json &org, const Origin &origin) {
    // The score goes out as text with one decimal, so 4 becomes 4.0. An unknown distance is an
    // empty text, and the category falls back to the first level's name when the second level has
    // none.
    const std::optional<double> metres = origin.metresTo(org);
    return Json{
        {"orgId", org["orgId"]},
        {"orgName", org["orgName"]},
        {"orgLogo", org["orgLogo"]},
        {"orgScore", QString::number(org["orgScore"].get<double>(), 'f', 1).toStdString()},
        {"distance", metres ? distanceText(*metres) : std::string()},
        {"category",
         org["categorySecondName"].is_string() ? org["categorySecondName"] : org["categoryFirstName"]},
        {"sort", org["sellCnt"]},
    };
}

// Sorts by the client's order: 1 recommended (most sold), 2 nearest, 3 best score.
void sortOrgs(std::vector<Json> &orgs, std::int64_t order, const Origin &origin) {
    // An unknown distance counts as 0. The origin is the same for all records, so without a
    // position they all tie and order 2 leaves them as they were.
    const auto metres = [&origin](const Json &org) { return origin.metresTo(org).value_or(0); };
    // The sort is stable, so ties keep the order of the data. Any order other than 2 or 3 sorts by
    // the number sold.
    std::stable_sort(orgs.begin(), orgs.end(), [&](const Json &a, const Json &b) {
        if (order == 2)
            return metres(a) < metres(b);
        if (order == 3)
            return a["orgScore"].get<double>() > b["orgScore"].get<double>();
        return a["sellCnt"].get<std::int64_t>() > b["sellCnt"].get<std::int64_t>();
    });
}

Json page(const std::vector<Json> &orgs, const Origin &origin, std::size_t pageSize) {
    Json list = Json::array();
    for (std::size_t i = 0; i < orgs.size() && i < pageSize; ++i)
        list.push_back(listEntry(orgs[i], origin));
    // Rounds up: 45 organisations at 20 a page give (45 + 19) / 20 = 3 pages. A page size of 0 is
    // handled apart to avoid dividing by zero. The count covers all matches, though the list holds
    // just the first page.
    const auto pages = pageSize == 0 ? 0 : (orgs.size() + pageSize - 1) / pageSize;
    return Json{{"pageNum", 1}, {"pageCount", std::int64_t(pages)}, {"orgList", std::move(list)}};
}

std::vector<Json> orgsOfCity(const Json &all, const std::optional<std::string> &cityCode) {
    std::vector<Json> orgs;
    for (const Json &org : all) {
        // Without a city code every organisation passes; with one, the record's code must equal it
        // exactly.
        if (!cityCode || org["addrCityCode"] == *cityCode)
            orgs.push_back(org);
    }
    return orgs;
}

std::optional<Json> findOrg(const Json &all, const std::optional<std::int64_t> &orgId) {
    if (!orgId)
        return std::nullopt;
    for (const Json &org : all) {
        // The first record with the number wins, and the caller gets a copy of it.
        if (org["orgId"] == *orgId)
            return org;
    }
    return std::nullopt;
}

Json detailRecord(Json org) {
    // The record was taken by value, so erasing the key leaves the caller's record whole.
    org.erase("environmentPicsList");
    return org;
}
} // namespace

void ZlvSampleArtRoutes::registerOn(ZlvSampleService &service) {
    // The handlers run after this method has returned, so each captures a copy of this pointer.
    // The service must still exist whenever one of them is called.
    ZlvSampleService *s = &service;
    service.addFirstBaseRoute(u"/art/homePage/getBannerContent"_s,
                              [s](const ZlvSampleRequest &) { return s->data(u"art-banner"_s); });
    service.addFirstBaseRoute(u"/art/homePage/orgCategoryList"_s,
                              [s](const ZlvSampleRequest &) { return s->data(u"art-categories"_s); });
    service.addFirstBaseRoute(u"/art/homePage/orgRecommend/v2"_s, [s](const ZlvSampleRequest &request) {
        const Json &params = request.json;
        const Origin origin = originOf(params, "lat", "lng");
        std::vector<Json> orgs =
            orgsOfCity(s->data(u"art-orgs"_s), ZlvSampleRequest::textIn(params, "artAreaDistrict"));
        sortOrgs(orgs, intParam(params, "order").value_or(1), origin);
        // The lower bound matters because a negative number would turn into a huge unsigned size:
        // -5 becomes 0 and gives an empty list with 0 pages. The default is 60 here and 20 in the
        // search.
        return page(orgs, origin,
                    std::size_t(std::max<std::int64_t>(0, intParam(params, "pageSize").value_or(60))));
    });
    service.addFirstBaseRoute(u"/art/orgSearchPage/orgSearch"_s, [s](const ZlvSampleRequest &request) {
        const Json &params = request.json;
        const Origin origin = originOf(params, "lat", "lng");
        const auto first = intParam(params, "categoryFirst");
        const auto second = intParam(params, "categorySecond");
        const auto third = ZlvSampleRequest::textIn(params, "categoryThird");
        const auto maxDistance = realParam(params, "maxDistance");
        const auto searchText = ZlvSampleRequest::textIn(params, "searchText");
        std::vector<Json> orgs;
        // The vector returned holds copies of the records, so the loop does not depend on the data
        // object passed in. A record must pass every filter that the request sets.
        for (const Json &org :
             orgsOfCity(s->data(u"art-orgs"_s), ZlvSampleRequest::textIn(params, "cityId"))) {
            // A record whose category is null differs from any number, so it drops out once this
            // filter is set.
            if (first && org["categoryFirst"] != *first)
                continue;
            if (second && org["categorySecond"] != *second)
                continue;
            if (third && org["categoryThird"] != *third)
                continue;
            // The limit is in metres and inclusive: with 3000, a record at exactly 3000 stays.
            // Without a position no distance is known and the limit has no effect.
            if (maxDistance) {
                const std::optional<double> metres = origin.metresTo(org);
                if (metres && *metres > *maxDistance)
                    continue;
            }
            // One of the three names has to contain the text, with upper and lower case
            // distinguished. A name that is null counts as not containing it.
            if (searchText && !searchText->empty()) {
                const QString text = QString::fromStdString(*searchText);
                const auto holds = [&text](const Json &value) {
                    return value.is_string() &&
                           QString::fromStdString(value.get<std::string>()).contains(text);
                };
                if (!holds(org["orgName"]) && !holds(org["categoryFirstName"]) &&
                    !holds(org["categorySecondName"]))
                    continue;
            }
            orgs.push_back(org);
        }
        sortOrgs(orgs, intParam(params, "order").value_or(1), origin);
        return page(orgs, origin,
                    std::size_t(std::max<std::int64_t>(0, intParam(params, "pageSize").value_or(20))));
    });
    service.addFirstBaseRoute(u"/art/orgSearchPage/categoryFirstList"_s, [s](const ZlvSampleRequest &) {
        return s->data(u"art-category-first-list"_s);
    });
    service.addFirstBaseRoute(u"/art/orgSearchPage/categorySubList"_s, [s](const ZlvSampleRequest &request) {
        const Json lists = s->data(u"art-category-sub-lists"_s);
        const auto first = intParam(request.json, "categoryFirst");
        // The sub-lists are keyed by text, so the number is written out: 3 looks up "3". A
        // category without a list gets an empty array.
        const std::string key = first ? std::to_string(*first) : std::string();
        return lists.contains(key) ? lists[key] : Json::array();
    });
    service.addFirstBaseRoute(u"/art/orgSearchPage/orderList"_s,
                              [s](const ZlvSampleRequest &) { return s->data(u"art-orders"_s); });
    service.addFirstBaseRoute(u"/common/getAreas"_s, [s](const ZlvSampleRequest &request) {
        const Json areas = s->data(u"art-areas"_s);
        const std::string city = ZlvSampleRequest::textIn(request.json, "cityid").value_or(std::string());
        // A city that the data does not know is answered with an empty array, not with an error.
        return areas.contains(city) ? areas[city] : Json::array();
    });
    service.addPlainRoute(u"POST"_s, u"/art/org/getDetail"_s, [s](const ZlvSampleRequest &request) {
        const Json all = s->data(u"art-orgs"_s);
        // A missing or unreadable orgId finds nothing and so ends in the same reply as an unknown
        // one.
        const std::optional<Json> org = findOrg(all, intParam(request.json, "orgId"));
        if (!org)
            return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(kUnknownOrgCode), u"机构不存在"_s);
        // The position has other keys here than in the list requests, which send lat and lng.
        const Origin origin = originOf(request.json, "addrLat", "addrLng");
        Json detail = detailRecord(*org);
        Json others = Json::array();
        for (const Json &other : all) {
            // The others are those of the same first-level category, without the organisation
            // itself.
            if (other["orgId"] == (*org)["orgId"] || other["categoryFirst"] != (*org)["categoryFirst"])
                continue;
            Json similar = detailRecord(other);
            // The distance key is added only when the position is known, unlike in list entries,
            // which then carry an empty text.
            if (const std::optional<double> metres = origin.metresTo(other))
                similar["distance"] = distanceText(*metres);
            others.push_back(std::move(similar));
        }
        detail["otherOrgList"] = std::move(others);
        return ZlvSampleReply::envelope(detail);
    });
    service.addPlainRoute(u"POST"_s, u"/art/org/getOrgIntro"_s, [s](const ZlvSampleRequest &request) {
        const std::optional<Json> org = findOrg(s->data(u"art-orgs"_s), intParam(request.json, "orgId"));
        if (!org)
            return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(kUnknownOrgCode), u"机构不存在"_s);
        Json intro = Json::object();
        // The introduction copies only the fields named here, while the detail reply sends the
        // whole record minus one key. A new field in the data therefore shows up in the detail by
        // itself but must be added here.
        for (const char *key : {"orgId", "orgName", "orgLogo", "orgIntro", "categoryFirst", "categorySecond",
                                "categorySecondShortName", "addrProvinceCode", "addrProvince", "addrCityCode",
                                "addrCity", "addrCountyCode", "addrCounty", "addrDetail", "environmentPics",
                                "environmentVideos", "addrLng", "addrLat", "environmentPicsList"})
            intro[key] = (*org)[key];
        // Every organisation has a short name for its second level here; the intro requires one.
        if (!intro["categorySecondShortName"].is_string())
            intro["categorySecondShortName"] = (*org)["categoryFirstName"];
        // Set explicitly so that the key is present with a null value.
        intro["environmentVideosList"] = nullptr;
        return ZlvSampleReply::envelope(intro);
    });
}
