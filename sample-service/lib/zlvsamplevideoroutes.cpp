#include "sample-service/lib/zlvsamplevideoroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"
#include "zlvconfig.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {
using Json = ZlvJson;

const QString kProgrammes = u"video-programmes"_s;
const QString kKnowledge = u"video-knowledge"_s;

// A text parameter of the request's body, or "" when it is missing or not a text.
std::string textParam(const ZlvSampleRequest &request, const char *key) {
    if (!request.json.is_object())
        return {};
    const auto it = request.json.find(key);
    return it != request.json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const Json &member(const Json &object, const std::string &key) {
    static const Json none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

ZlvSampleReply failure(const char *code, const QString &message) {
    return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(code), message);
}

// The per-run state under `key`, made an object on first use.
Json &stateObject(ZlvSampleService &service, const char *key) {
    Json &value = service.state()[key];
    if (!value.is_object())
        value = Json::object();
    return value;
}

// Collections are kept as "<colType>:<id>"; the data's initial ones count until changed.
bool isCollected(ZlvSampleService &service, const std::string &colType, const std::string &id) {
    const std::string key = colType + ':' + id;
    const Json &changed = stateObject(service, "videoCollections");
    if (changed.contains(key))
        return changed[key].get<bool>();
    const Json data = service.data(kProgrammes);
    for (const auto &initial : member(data, "collected"))
        if (initial == key)
            return true;
    return false;
}

Json programmeRecord(ZlvSampleService &service, const Json &record) {
    Json out = record;
    out["programCollectStatus"] = isCollected(service, "4", record.value("id", std::string()));
    return out;
}

Json knowledgeRecord(ZlvSampleService &service, const Json &record) {
    Json out = record;
    const std::string id = record.value("knowledgeId", std::string());
    out["knowledgeCollectStatus"] = isCollected(service, "1", id);
    if (member(stateObject(service, "videoBought"), id).is_boolean())
        out["alreadyBuy"] = true;
    return out;
}

Json listBody(ZlvSampleService &service, const Json &ids, const Json &records, int pageNum, int pageSize) {
    Json items = Json::array();
    for (const auto &id : ids) {
        if (id.is_string() && records.contains(id.get<std::string>()))
            items.push_back(programmeRecord(service, records[id.get<std::string>()]));
    }
    const int total = int(items.size());
    return Json{{"total", total},
                {"pageNum", pageNum},
                {"pageSize", pageSize == 0 ? total : pageSize},
                {"resItems", items}};
}

// The coin balance of this run, starting as the data's.
Json &coins(ZlvSampleService &service) {
    Json &balance = service.state()["videoCoins"];
    if (!balance.is_object())
        balance = member(service.data(kKnowledge), "coins");
    return balance;
}

bool isRefused(ZlvSampleService &service, const std::string &id, const std::string &region) {
    const Json data = service.data(kProgrammes);
    for (const auto &refused : member(member(data, "regionRefused"), region))
        if (refused == id)
            return true;
    return false;
}

void registerProgrammeRoutes(ZlvSampleService &service) {
    service.addPlainRoute(
        u"POST"_s, u"/common/queryResItemDetail/v2"_s, [&service](const ZlvSampleRequest &request) {
            const Json data = service.data(kProgrammes);
            const Json &record = member(member(data, "details"), textParam(request, "resId"));
            if (!record.is_object())
                return failure(ZlvSampleVideoRoutes::kNoVideoCode, u"资源不存在"_s);
            return ZlvSampleReply::envelope(programmeRecord(service, record));
        });
    service.addFirstBaseRoute(u"/common/queryResItems"_s, [&service](const ZlvSampleRequest &request) {
        const Json data = service.data(kProgrammes);
        const std::string season = textParam(request, "bundleId") + '|' + textParam(request, "year");
        const std::string category = textParam(request, "cateGory");
        const Json &ids = member(member(data, category == "EASTER_EGG" ? "extras" : "episodes"), season);
        if (category != "OFFICIAL" && category != "EASTER_EGG")
            return listBody(service, Json::array(), data["details"], 1, 10);
        const bool paged = category == "EASTER_EGG";
        return listBody(service, ids, data["details"], 1, paged ? 10 : 0);
    });
    service.addFirstBaseRoute(
        u"/common/copyright/watchEveryDay"_s, [&service](const ZlvSampleRequest &request) {
            const Json data = service.data(kProgrammes);
            const Json &lists = member(data, "watchEveryDay");
            const Json &own = member(lists, textParam(request, "itemId"));
            return listBody(service, own.is_array() ? own : lists["*"], data["details"], 1, 10);
        });
    service.addFirstBaseRoute(u"/common/getVipHistoryVideos"_s, [&service](const ZlvSampleRequest &request) {
        const Json data = service.data(kProgrammes);
        const Json &seasons = member(member(data, "historyShows"), textParam(request, "bundleId"));
        return seasons.is_array() ? seasons : Json::array();
    });
    service.addPlainRoute(u"POST"_s, u"/common/copyright/location"_s, [&service](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(member(service.data(kProgrammes), "region"));
    });
    service.addPlainRoute(
        u"POST"_s, u"/common/copyright/video"_s, [&service](const ZlvSampleRequest &request) {
            const Json &region = member(request.json, "userRegionID");
            const std::string regionText =
                region.is_number_integer() ? std::to_string(region.get<std::int64_t>()) : "";
            const std::string id = textParam(request, "id");
            if (isRefused(service, id, regionText))
                return failure(ZlvSampleVideoRoutes::kRefusedCode, u"由于版权限制,当前资源暂时无法观看"_s);
            return ZlvSampleReply::envelope(Json{{"id", id}, {"playable", true}});
        });
    // Second API base: "/api/v1/video/<id>/play?playMethod=playURL", plain JSON.
    service.addPlainRoute(u"GET"_s, u"/api/v1/video/*"_s, [&service](const ZlvSampleRequest &request) {
        const QStringList parts = request.path.mid(QStringLiteral("/api/v1/video/").size()).split(u'/');
        if (parts.size() != 2 || parts[1] != u"play"_s || request.queryValue(u"playMethod"_s) != u"playURL"_s)
            return ZlvSampleReply::error(404);
        const std::string id = parts[0].toStdString();
        const bool known = member(member(service.data(kProgrammes), "details"), id).is_object() ||
                           member(member(service.data(kKnowledge), "programmes"), id).is_object();
        if (!known)
            return ZlvSampleReply::error(404);
        const std::string region =
            std::to_string(member(service.data(kProgrammes), "region")["userRegionID"].get<std::int64_t>());
        if (isRefused(service, id, region))
            return ZlvSampleReply::error(403);
        // One clip for every video; the query tells the addresses of two videos apart.
        return ZlvSampleReply::json(
            Json{{"playUrl", QString(service.origin() + QString::fromLatin1(ZlvSampleVideoRoutes::kPlayClip) +
                                     u"?videoId="_s + parts[0])
                                 .toStdString()},
                 {"videoId", id}});
    });
}

void registerKnowledgeRoutes(ZlvSampleService &service) {
    service.addPlainRoute(
        u"POST"_s, u"/mer/getKnowledgeDetails/v1"_s, [&service](const ZlvSampleRequest &request) {
            const Json data = service.data(kKnowledge);
            std::string id = textParam(request, "knowledgeId");
            if (id.empty())
                id = member(member(data, "byResId"), textParam(request, "resId")).is_string()
                         ? data["byResId"][textParam(request, "resId")].get<std::string>()
                         : std::string();
            const Json &record = member(member(data, "knowledge"), id);
            if (!record.is_object())
                return failure(ZlvSampleVideoRoutes::kNoVideoCode, u"资源不存在"_s);
            return ZlvSampleReply::envelope(knowledgeRecord(service, record));
        });
    service.addFirstBaseRoute(u"/mkt/queryVideoDetail/v1"_s, [&service](const ZlvSampleRequest &request) {
        const Json data = service.data(kKnowledge);
        const Json &record = member(member(data, "programmes"), textParam(request, "resId"));
        if (!record.is_object())
            return Json::object();
        return Json{{"resItem", programmeRecord(service, record)}};
    });
    service.addFirstBaseRoute(
        u"/common/queryKnowledgeResItems"_s, [&service](const ZlvSampleRequest &request) {
            const Json data = service.data(kKnowledge);
            return listBody(service, member(member(data, "episodes"), textParam(request, "bundleId")),
                            data["programmes"], 0, 0);
        });
    service.addFirstBaseRoute(u"/common/queryKnowledgeRecommend"_s, [&service](const ZlvSampleRequest &) {
        return member(service.data(kKnowledge), "recommend");
    });
}

void registerUserRoutes(ZlvSampleService &service) {
    service.addPlainRoute(
        u"POST"_s, u"/urm/collectOption"_s,
        [&service](const ZlvSampleRequest &request) {
            const std::string id = textParam(request, "associatedId");
            const std::string colType = textParam(request, "colType");
            const Json &enable = member(request.json, "enable");
            if (id.empty() || (colType != "4" && colType != "1") || !enable.is_number_integer() ||
                (enable != 0 && enable != 1))
                return failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            stateObject(service, "videoCollections")[colType + ':' + id] = enable == 1;
            return ZlvSampleReply::envelope(Json{{"associatedId", id}, {"enable", enable}});
        },
        true);
    service.addPlainRoute(
        u"POST"_s, u"/urm/addVideoRecord"_s,
        [&service](const ZlvSampleRequest &request) {
            const std::string id = textParam(request, "videoId");
            const Json &playTime = member(request.json, "playTime");
            if (id.empty() || !playTime.is_number_integer())
                return failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            stateObject(service, "videoProgress")[id] = playTime;
            return ZlvSampleReply::envelope(Json{{"videoId", id}, {"playTime", playTime}});
        },
        true);
    service.addFirstBaseRoute(
        u"/acm/queryAc"_s, [&service](const ZlvSampleRequest &) { return coins(service); }, true);
    service.addPlainRoute(
        u"POST"_s, u"/mer/createOrder"_s,
        [&service](const ZlvSampleRequest &request) {
            if (textParam(request, "smsCode") != zlvconfig::kOrderSmsCode)
                return failure(ZlvSampleVideoRoutes::kBadOrderCodeCode, u"验证码错误"_s);
            const Json &goods = member(request.json, "orderGoods");
            const std::string payType = textParam(request, "payType");
            if (textParam(request, "orderType") != "COURSE" || !goods.is_array() || goods.size() != 1 ||
                (payType != "ANDROID" && payType != "APPLE"))
                return failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            const std::string id =
                member(goods[0], "goodsId").is_string() ? goods[0]["goodsId"].get<std::string>() : "";
            const Json data = service.data(kKnowledge);
            const Json &record = member(member(data, "knowledge"), id);
            const Json &price = member(member(record, "merGoodsOfKnowledge"), "salesPrice");
            if (!price.is_number())
                return failure(ZlvSampleVideoRoutes::kNoVideoCode, u"商品不存在"_s);
            Json &balance = coins(service);
            const char *purse = payType == "APPLE" ? "appleBal" : "androidBal";
            if (balance[purse].get<double>() < price.get<double>())
                return failure(ZlvSampleVideoRoutes::kNoCoinsCode, u"余额不足"_s);
            balance[purse] = balance[purse].get<double>() - price.get<double>();
            if (balance[purse].get<double>() == double(balance[purse].get<std::int64_t>()))
                balance[purse] = balance[purse].get<std::int64_t>();
            stateObject(service, "videoBought")[id] = true;
            return ZlvSampleReply::envelope(Json{{"orderId", "order-" + id}, {"goodsId", id}});
        },
        true);
}
} // namespace

void ZlvSampleVideoRoutes::registerOn(ZlvSampleService &service) {
    registerProgrammeRoutes(service);
    registerKnowledgeRoutes(service);
    registerUserRoutes(service);
}
