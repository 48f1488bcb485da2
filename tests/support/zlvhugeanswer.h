#pragma once

// Answers with long lists for the pages' tests and the lists benchmark: sample entries of the
// service's own repeated with their names and ids numbered. The tests make each once per binary.
#include "platform/core/zlvjson.h"
#include "sample-service/lib/zlvsamplereply.h"
#include "sample-service/lib/zlvsampleservice.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zlv::test {

// The lists of the benchmark and of the long-answer reading test: long enough that some pass the
// toolkit's widget size limit when laid out whole (the virtual list's own tests take that limit).
inline constexpr int kHugeCount = 100000;
// The lists of the pages' tests: many screens long, so that making widgets only near the view
// shows, and quick to make, send and read. A page test about a layout limit takes as many entries
// as pass it instead.
inline constexpr int kPageCount = 3000;

// Makes `service` answer `method` `path` with `body` as it is (JSON, no envelope added): the service
// neither reads nor copies it per request.
inline void serveAnswer(ZlvSampleService &service, const QString &method, const QString &path,
                        const QByteArray &body, bool needsToken = false) {
    service.addPlainRoute(
        method, path,
        [body](const ZlvSampleRequest &) {
            return ZlvSampleReply::bytes(body, QByteArrayLiteral("application/json; charset=utf-8"));
        },
        needsToken, method == QStringLiteral("POST"));
}

// `count` copies of `entry`; `number` marks copy `index` (its name, its id).
inline ZlvJson repeated(const ZlvJson &entry, int count,
                        const std::function<void(ZlvJson &copy, int index)> &number) {
    ZlvJson list = ZlvJson::array();
    for (int index = 0; index < count; ++index) {
        ZlvJson copy = entry;
        number(copy, index);
        list.push_back(std::move(copy));
    }
    return list;
}

// The JSON text `make` gives, made the first time `name` is asked for.
inline const QByteArray &hugeAnswer(const std::string &name, const std::function<ZlvJson()> &make) {
    static std::map<std::string, QByteArray> made;
    auto found = made.find(name);
    if (found == made.end())
        found = made.emplace(name, QByteArray::fromStdString(make().dump())).first;
    return found->second;
}

// Whether `item` shows whole along `axis`: no view around it cuts off any of its length.
inline bool shownWhole(const QWidget *item, Qt::Orientation axis) {
    if (!item || !item->isVisible())
        return false;
    const QRect seen = item->visibleRegion().boundingRect();
    return axis == Qt::Vertical ? seen.height() == item->height() : seen.width() == item->width();
}

// A first API base answer around `body`.
inline ZlvJson envelope(ZlvJson body) {
    return ZlvJson{{"body", std::move(body)}, {"msgCd", "00000"}, {"msgInfo", ""}};
}

inline std::string numbered(const std::string &text, int index) {
    return text + ' ' + std::to_string(index + 1);
}

// The coins task centre's tasks ("/api/v1/task/center").
inline ZlvJson coinTasks(const ZlvSampleService &service, int count) {
    return repeated(service.data(QStringLiteral("mine-coins-tasks"))[0], count,
                    [](ZlvJson &task, int i) { task["title"] = numbered("观看一集动画", i); });
}

// Its sign-in days ("/api/v1/task/signin"), one a day from 2020-01-01 on.
inline ZlvJson signinDays(int count) {
    const ZlvJson day{{"rewardCoinAmount", 5}, {"weekday", "Monday"}, {"isCompleted", false}, {"date", ""}};
    return repeated(day, count, [](ZlvJson &entry, int i) {
        entry["date"] = QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate).toStdString();
    });
}

// A list of programme videos, as the detail page's episodes ("/common/queryResItems") and
// recommendations ("/common/copyright/watchEveryDay") come.
inline ZlvJson programmeVideos(const ZlvSampleService &service, int count) {
    const ZlvJson sample = service.data(QStringLiteral("video-programmes"))["details"]["v-bear-2025-02"];
    return envelope(ZlvJson{{"total", count},
                            {"pageNum", 1},
                            {"pageSize", count},
                            {"resItems", repeated(sample, count, [](ZlvJson &video, int i) {
                                 video["id"] = numbered("v-huge", i);
                                 video["alyId"] = numbered("aly-huge", i);
                                 video["title"] = numbered("小熊学画画", i);
                                 video["programIntro"] = "";
                             })}});
}

// A page of the label filter's cards ("/api/v1/layout/albumcards/bylabel").
inline ZlvJson filterCards(const ZlvSampleService &service, int count) {
    const ZlvJson card{
        {"title", "海底小纵队"},
        {"subTitle", "跟着小队员一起探索神秘海洋"},
        {"titleColor", "#333333"},
        {"subTitleColor", "#999999"},
        {"bgColor", "#FFFFFF"},
        {"image", QString(service.origin() + QStringLiteral("/img/海底小纵队.jpg")).toStdString()},
        {"video", ""},
        {"subscript", "独播"},
        {"subscriptColor", "#FF5722"},
        {"eventType", "video"},
        {"eventTarget", "zlv://orvex/tv/tvPlayer?videoId=1682473293000001"}};
    return repeated(card, count, [](ZlvJson &entry, int i) { entry["title"] = numbered("海底小纵队", i); });
}

// The label filter's tree ("/api/v1/video/labels") whose group "动漫" holds `count` labels: its
// own first ("全部", the group's whole) and then its second repeated, names and labels numbered.
inline ZlvJson filterLabels(const ZlvSampleService &service, int count) {
    ZlvJson tree = service.data(QStringLiteral("filter-labels"));
    for (ZlvJson &group : tree) {
        if (group["name"] != "动漫")
            continue;
        const ZlvJson whole = group["children"][0];
        const ZlvJson sample = group["children"][1];
        group["children"] = repeated(sample, count - 1, [](ZlvJson &entry, int i) {
            entry["name"] = numbered(entry["name"].get<std::string>(), i);
            entry["label"] = entry["name"];
            entry["sort"] = i + 1;
        });
        group["children"].insert(group["children"].begin(), whole);
    }
    return tree;
}

// A search answer ("/search/global/search") of `programs` programmes and `videos` related videos;
// the first programme's group holds `episodes` episodes.
inline ZlvJson searchResult(int programs, int videos, int episodes = 0) {
    const std::string kind = "4f235f1c60249c3aeee54f35191be858";
    const ZlvJson video{{"itemId", "v1"}, {"title", "两只老虎"},   {"descript", ""},
                        {"alyUrl", ""},   {"alyId", ""},           {"createTime", "2026-03-01 10:00:00"},
                        {"markSort", 1},  {"videoType", "COMMON"}, {"skipType", kind}};
    const ZlvJson program{
        {"programName", "海底小纵队"},
        {"title", "海底小纵队"},
        {"description", ""},
        {"imageUrl", ""},
        {"groups",
         ZlvJson::array({ZlvJson{{"groupName", "全集"}, {"markSort", 1}, {"videos", ZlvJson::array()}}})},
        {"type", "program"},
        {"skipType", kind},
        {"itemId", "p1"}};
    ZlvJson model{{"totalCount", programs + videos}, {"videoCount", videos}};
    model["programs"] = repeated(
        program, programs, [](ZlvJson &entry, int i) { entry["programName"] = numbered("海底小纵队", i); });
    model["videos"] =
        repeated(video, videos, [](ZlvJson &entry, int i) { entry["title"] = numbered("两只老虎", i); });
    if (programs > 0)
        model["programs"][0]["groups"][0]["videos"] = repeated(video, episodes, [](ZlvJson &entry, int i) {
            entry["itemId"] = numbered("v-episode", i);
            entry["markSort"] = i + 1;
        });
    return envelope(ZlvJson{{"result", ZlvJson::array({ZlvJson{{"type", "program"},
                                                               {"data", ZlvJson::array({model}).dump()}}})}});
}

// A home tab ("/mkt/block/getByIndex") whose section lists carry `count` cards between them: the
// sample tab without its player, its programme grid ("NEW_APP_CHOICE_BLOCK") holding most of them
// and its icon area, text grid, mall grid and the activity and mall programme grids a twentieth
// each.
inline constexpr const char *kHomeSectionsGrid = "NEW_APP_CHOICE_BLOCK";
inline int homeSectionsGridCount(int count) {
    return count - 6 * (count / 20);
}
inline ZlvJson homeSections(const ZlvSampleService &service, int count) {
    ZlvJson page = service.data(QStringLiteral("mkt-block-getbyindex"));
    ZlvJson children = ZlvJson::array();
    for (ZlvJson block : page["children"]) {
        const std::string index =
            block["blockIndex"].is_string() ? block["blockIndex"].get<std::string>() : "";
        if (index == "APP_PROGRAM_TOP")
            continue; // no player
        int cards = 0;
        if (index == kHomeSectionsGrid)
            cards = homeSectionsGridCount(count);
        else if (index == "NEW_APP_HOME_NAV_ICON" || index == "NEW_APP_KNOWLEDGE_NAVI" ||
                 index == "NEW_APP_HOME_SCRM" || index == "NEW_APP_ACT_HOT" || index == "APP_MES_ACT" ||
                 index == "NEW_APP_KNOWLEDGE_BZFL")
            cards = count / 20;
        if (cards > 0 && block["blockItems"].is_array() && !block["blockItems"].empty())
            block["blockItems"] = repeated(block["blockItems"][0], cards, [](ZlvJson &item, int i) {
                const ZlvJson &title = item["itemTitle"];
                item["itemTitle"] = numbered(title.is_string() ? title.get<std::string>() : "节目", i);
                item["detailId"] = numbered("huge", i);
            });
        children.push_back(std::move(block));
    }
    page["children"] = std::move(children);
    return envelope(std::move(page));
}

// The mall's categories ("/mer/mall/getChantCategoryList").
inline ZlvJson mallCategories(const ZlvSampleService &service, int count) {
    const ZlvJson sample = service.data(QStringLiteral("mall-categories"))["chantCategoryList"][0];
    return envelope(ZlvJson{{"chantCategoryList", repeated(sample, count, [](ZlvJson &entry, int i) {
                                 entry["cateId"] = std::to_string(1000 + i);
                                 entry["name"] = numbered("玩具", i);
                             })}});
}

// A page of mall goods, as the category pages' ("/mer/mall/selectVipGoodsList") and the
// recommendations' ("/mer/mall/getPersonRecommendGoodsList") come: the sample's entries with the
// keys the client reads a value from (the others, read only for their kind, may be absent), so
// that the longest list stays far below the answer cap.
inline ZlvJson mallGoods(const ZlvSampleService &service, int count) {
    const ZlvJson full = service.data(QStringLiteral("mall-goods"))["list"][0];
    ZlvJson sample = ZlvJson::object();
    for (const char *key :
         {"mallGoodsId",     "strategyPrice", "mallGoodsName",   "mallGoodsDes",   "bigCategory",
          "smallCategory",   "categoryName",  "buyType",         "beansPrice",     "mallGoodsShowAmount",
          "oriPrice",        "perPrice",      "mallGoodsEspImg", "soldAmount",     "qualityRspDTO",
          "chantCoupons",    "goodsCoupons",  "goodsSkuList",    "mallGoodsLabel", "totalsales",
          "recommendStatus", "newFlag"})
        if (full.contains(key))
            sample[key] = full[key];
    return envelope(ZlvJson{{"total", count}, {"list", repeated(sample, count, [](ZlvJson &goods, int i) {
                                                   goods["mallGoodsId"] = std::to_string(100000 + i);
                                                   goods["mallGoodsName"] = numbered("磁力积木", i);
                                               })}});
}

// A recommendation position's answer ("/mkt/getRecObjectList"): the sample entries of the position
// `code` repeated, each with its own item id and title.
inline ZlvJson mallPositionEntries(const ZlvSampleService &service, const QString &code, int count) {
    const ZlvJson sample =
        service.data(QStringLiteral("mall-recommend-positions"))[code.toStdString()]["allAdvList"][0];
    return envelope(ZlvJson{{"allAdvList", repeated(sample, count, [](ZlvJson &entry, int i) {
                                 entry["id"] = "rec-" + std::to_string(i);
                                 entry["itemId"] = std::to_string(200000 + i);
                                 entry["title"] = numbered("双十二 玩具五折", i);
                             })}});
}

// The medal wall ("/api/v1/medal/wall"), every other medal owned, none worn.
inline ZlvJson medalWall(const ZlvSampleService &service, int count) {
    const ZlvJson sample = service.data(QStringLiteral("medal-wall"))["medals"][0];
    return ZlvJson{{"medals", repeated(sample, count, [](ZlvJson &medal, int i) {
                        medal["alias"] = "medal_huge_" + std::to_string(i + 1);
                        medal["seq"] = i + 1;
                        medal["name"] = numbered("阅读之星", i);
                        medal["isGotted"] = i % 2 == 0;
                        medal["isWearing"] = false;
                    })}};
}

// The art filter panel's first-level categories ("/art/orgSearchPage/categoryFirstList").
inline ZlvJson artCategories(const ZlvSampleService &service, int count) {
    return envelope(repeated(service.data(QStringLiteral("art-category-first-list"))[0], count,
                             [](ZlvJson &entry, int i) {
                                 entry["id"] = 1000 + i;
                                 entry["typeName"] = numbered("美术培训", i);
                             }));
}

// A page of art organisations, as the art tab's recommendations ("/art/homePage/orgRecommend/v2")
// and the organisation search ("/art/orgSearchPage/orgSearch") list them.
inline ZlvJson artOrganisations(const ZlvSampleService &service, int count) {
    const ZlvJson org = service.data(QStringLiteral("art-orgs"))[0];
    const ZlvJson entry{{"orgId", org["orgId"]},     {"orgName", org["orgName"]},
                        {"orgLogo", org["orgLogo"]}, {"orgScore", "4.5"},
                        {"distance", "1.2km"},       {"category", org["categoryFirstName"]},
                        {"sort", org["sellCnt"]}};
    return envelope(ZlvJson{
        {"pageNum", 1}, {"pageCount", 1}, {"orgList", repeated(entry, count, [](ZlvJson &listed, int i) {
                                               listed["orgId"] = 1000 + i;
                                               listed["orgName"] = numbered("小画家美术学堂", i);
                                           })}});
}

// The art tab's banners ("/art/homePage/getBannerContent"): the sample banner repeated, each with
// its own id, title and item id.
inline ZlvJson artBanners(const ZlvSampleService &service, int count) {
    const ZlvJson sample = service.data(QStringLiteral("art-banner"))["allAdvList"][0];
    return envelope(ZlvJson{{"pageNum", 1},
                            {"pageSize", count},
                            {"totalPages", 1},
                            {"allAdvList", repeated(sample, count, [](ZlvJson &entry, int i) {
                                 entry["id"] = "art-banner-huge-" + std::to_string(i);
                                 entry["itemId"] = "item-" + std::to_string(i);
                                 entry["title"] = numbered("暑期艺术营火热报名", i);
                             })}});
}

// Its sort orders ("/art/orgSearchPage/orderList").
inline ZlvJson artOrders(const ZlvSampleService &service, int count) {
    return envelope(repeated(service.data(QStringLiteral("art-orders"))[0], count, [](ZlvJson &entry, int i) {
        entry["order"] = 1 + i;
        entry["orderName"] = numbered("综合排序", i);
    }));
}

} // namespace zlv::test
