/*
 * Answers video, course, search and purchase requests from a table of videos and the service's
 * per-run state. Handlers that need the table get it through one shared getter, pick records by
 * ids from the request, and add the fields that can change during a run to a copy. Collecting and
 * ordering write to the state, so later detail and list answers show the change while the table
 * stays as loaded.
 */
#include "sample-service/lib/zlvsamplevideoroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleclips.h"
#include "sample-service/lib/zlvsampleservice.h"
#include "sample-service/lib/zlvsamplevideotable.h"
#include "zlvconfig.h"

#include <QStringList>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
using Json = ZlvJson;
using Table = std::shared_ptr<const ZlvSampleVideoTable>;

// A text parameter of the request's body, or "" when it is missing or not a text.
const Json &member(const Json &object, const std::string &key) {
    // This null lives for the whole program, so a miss can return a reference too. It also lets
    // lookups be chained: member(member(x, "a"), "b") is null when either step fails. On a hit the
    // reference points into the given object, which must therefore outlive it.
    static const Json none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// The per-run state under `key`, made an object on first use.
Json &stateObject(ZlvSampleService &service, const char *key) {
    // operator[] inserts a null under a missing key, and the test below turns that into an object.
    // Other non-object values are replaced as well, so callers can index the result by text.
    Json &value = service.state()[key];
    if (!value.is_object())
        value = Json::object();
    return value;
}

// The table of videos, read once per service (its texts hold the service's own origin).
std::function<Table()> tableOf(ZlvSampleService &service) {
    // The outer pointer is a slot that every copy of the lambda shares, so whichever route asks
    // first loads the table for the others. Loading waits for that first call because the table
    // needs the origin, and by the time a request arrives the port is known.
    auto table = std::make_shared<Table>();
    return [&service, table] {
        if (!*table)
            *table = std::make_shared<const ZlvSampleVideoTable>(service.data(u"videos"_s),
                                                                 service.origin().toStdString());
        return *table;
    };
}

// Collections are kept as "<colType>:<id>"; the table's initial ones count until changed.
bool isCollected(ZlvSampleService &service, const ZlvSampleVideoTable &table, const std::string &colType,
                 const std::string &id) {
    // Programme "12" has the key "4:12". An entry in the state wins even when it is false, which
    // is how an item collected in the table can be removed again. contains() must come first,
    // since the const operator[] does not insert a missing key.
    const std::string key = colType + ':' + id;
    const Json &changed = stateObject(service, "videoCollections");
    if (changed.contains(key))
        return changed[key].get<bool>();
    return table.initiallyCollected(key);
}

// Takes the record by value, so the added status never reaches the table. The record must be an
// object because value() throws on other types; callers test for that first.
Json programmeRecord(ZlvSampleService &service, const ZlvSampleVideoTable &table, Json record) {
    record["programCollectStatus"] = isCollected(service, table, "4", record.value("id", std::string()));
    return record;
}

// Knowledge items use collection type "1". "alreadyBuy" is written only once this run has recorded
// a purchase; otherwise whatever the table's record says, or its lack of the field, goes out
// unchanged.
Json knowledgeRecord(ZlvSampleService &service, const ZlvSampleVideoTable &table, Json record) {
    const std::string id = record.value("knowledgeId", std::string());
    record["knowledgeCollectStatus"] = isCollected(service, table, "1", id);
    if (member(stateObject(service, "videoBought"), id).is_boolean())
        record["alreadyBuy"] = true;
    return record;
}

// Unknown ids are dropped, so "total" counts the records found and not the ids given. Nothing is
// cut into pages: pageNum and pageSize are only echoed, except that a pageSize of 0 becomes the
// total. Three ids with one unknown and pageSize 0 give total 2 and pageSize 2.
Json listBody(ZlvSampleService &service, const ZlvSampleVideoTable &table,
              const ZlvSampleVideoTable::Ids &ids, int pageNum, int pageSize) {
    Json items = Json::array();
    for (const std::string &id : ids) {
        Json record = table.programme(id);
        if (record.is_object())
            items.push_back(programmeRecord(service, table, std::move(record)));
    }
    const int total = int(items.size());
    return Json{{"total", total},
                {"pageNum", pageNum},
                {"pageSize", pageSize == 0 ? total : pageSize},
                {"resItems", items}};
}

// The coin balance of this run, starting as the table's.
Json &coins(ZlvSampleService &service, const ZlvSampleVideoTable &table) {
    // The table's coins are copied on first use. Orders then charge the copy, so the table keeps
    // the starting balance.
    Json &balance = service.state()["videoCoins"];
    if (!balance.is_object())
        balance = table.coins();
    return balance;
}

std::string regionOf(const ZlvSampleVideoTable &table) {
    const Json &region = table.region()["userRegionID"];
    return region.is_number_integer() ? std::to_string(region.get<std::int64_t>()) : std::string();
}

void registerProgrammeRoutes(ZlvSampleService &service, const std::function<Table()> &videos) {
    // A plain route, because a first-base handler can only return the body of a success and this
    // one also has to fail with a code. The success is therefore wrapped with envelope() here.
    service.addPlainRoute(
        u"POST"_s, u"/common/queryResItemDetail/v2"_s, [&service, videos](const ZlvSampleRequest &request) {
            const Table table = videos();
            Json record = table->programme(request.bodyText("resId"));
            if (!record.is_object())
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kNoVideoCode, u"资源不存在"_s);
            return ZlvSampleReply::envelope(programmeRecord(service, *table, std::move(record)));
        });
    service.addFirstBaseRoute(u"/common/queryResItems"_s,
                              [&service, videos](const ZlvSampleRequest &request) {
                                  const Table table = videos();
                                  const std::string bundleId = request.bodyText("bundleId");
                                  const std::string year = request.bodyText("year");
                                  const std::string category = request.bodyText("cateGory");
                                  // OFFICIAL passes page size 0, so the answer reports its own
                                  // item count; extras report 10 however many there are. An
                                  // unknown category gives an empty list, not a failure.
                                  if (category == "OFFICIAL")
                                      return listBody(service, *table, table->episodes(bundleId, year), 1, 0);
                                  if (category == "EASTER_EGG")
                                      return listBody(service, *table, table->extras(bundleId, year), 1, 10);
                                  return listBody(service, *table, {}, 1, 10);
                              });
    service.addFirstBaseRoute(
        u"/common/copyright/watchEveryDay"_s, [&service, videos](const ZlvSampleRequest &request) {
            const Table table = videos();
            return listBody(service, *table, table->watchEveryDay(request.bodyText("itemId")), 1, 10);
        });
    service.addFirstBaseRoute(u"/common/getVipHistoryVideos"_s, [videos](const ZlvSampleRequest &request) {
        return videos()->formerSeasons(request.bodyText("bundleId"));
    });
    service.addPlainRoute(u"POST"_s, u"/common/copyright/location"_s, [videos](const ZlvSampleRequest &) {
        return ZlvSampleReply::envelope(videos()->region());
    });
    service.addPlainRoute(u"POST"_s, u"/common/copyright/video"_s, [videos](const ZlvSampleRequest &request) {
        // Only a JSON integer counts as a region: 12 becomes "12", but the text "12" is treated as
        // no region. The id is not looked up among the programmes here; isRefused alone decides.
        const Json &region = member(request.json, "userRegionID");
        const std::string regionText =
            region.is_number_integer() ? std::to_string(region.get<std::int64_t>()) : "";
        const std::string id = request.bodyText("id");
        if (videos()->isRefused(id, regionText))
            return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kRefusedCode,
                                           u"由于版权限制,当前资源暂时无法观看"_s);
        return ZlvSampleReply::envelope(Json{{"id", id}, {"playable", true}});
    });
    // Second API base: "/api/v1/video/<id>/play?playMethod=playURL", plain JSON.
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/video/*"_s, [&service, videos](const ZlvSampleRequest &request) {
            // The wildcard also receives deeper paths, so the shape is checked here.
            // "/api/v1/video/42/play" leaves "42" and "play"; "42/play/x" has three parts and gets
            // 404.
            const QStringList parts = request.path.mid(QStringLiteral("/api/v1/video/").size()).split(u'/');
            if (parts.size() != 2 || parts[1] != u"play"_s ||
                request.queryValue(u"playMethod"_s) != u"playURL"_s)
                return ZlvSampleReply::error(404);
            const Table table = videos();
            const std::string id = parts[0].toStdString();
            // Existence is tested before the region, so 403 is given only for a programme the
            // table holds.
            if (!table->programme(id).is_object())
                return ZlvSampleReply::error(404);
            if (table->isRefused(id, regionOf(*table)))
                return ZlvSampleReply::error(403);
            // The best clarity; the query tells the addresses of two videos apart.
            const QString path = ZlvSampleVideoRoutes::clipPath(table->streamOf(id), u"hd"_s);
            return ZlvSampleReply::json(
                Json{{"playUrl", QString(service.origin() + path + u"?videoId="_s + parts[0]).toStdString()},
                     {"videoId", id}});
        });
    // The clarities of a video by its video-cloud id: the MP4 clips of the data file, or for a video
    // that streams HLS one media playlist per clarity. Unknown ids get the MP4 clips too.
    service.addFirstBaseRoute(
        u"/aly/getPlayAddressList"_s, [&service, videos](const ZlvSampleRequest &request) {
            // data() returns a value, so the edits below affect this answer alone.
            Json list = service.data(u"aly-play-address-list"_s);
            const Table table = videos();
            // The request carries the video-cloud id, which must first be mapped to the table's
            // own id before the stream kind can be looked up. An empty kind leaves the list as the
            // data file has it.
            const std::string stream = table->streamOf(table->idOfAlyId(request.bodyText("videoId")));
            if (stream.empty() || !list.is_object() || !list.contains("playInfo"))
                return list;
            for (Json &entry : list["playInfo"]) {
                const QString clarity =
                    QString::fromStdString(entry.value("definition", std::string())).toLower();
                // Definitions are compared in lower case. With stream "ts", an "HD" entry gets the
                // path "/media/hls/ts/hd/index.m3u8", while an entry whose definition is not in
                // clarities() keeps its address and format.
                if (!ZlvSampleClips::clarities().contains(clarity))
                    continue;
                entry["playURL"] =
                    QString(service.origin() + ZlvSampleVideoRoutes::clipPath(stream, clarity)).toStdString();
                entry["format"] = "m3u8";
                entry["encrypt"] = stream == "aes" ? "1" : "0";
            }
            return list;
        });
}

void registerKnowledgeRoutes(ZlvSampleService &service, const std::function<Table()> &videos) {
    service.addPlainRoute(
        u"POST"_s, u"/mer/getKnowledgeDetails/v1"_s, [&service, videos](const ZlvSampleRequest &request) {
            const Table table = videos();
            const std::string knowledgeId = request.bodyText("knowledgeId");
            // "resId" is consulted only when "knowledgeId" is empty; an unknown "knowledgeId"
            // fails without falling back to it.
            Json record = knowledgeId.empty() ? table->knowledgeByResId(request.bodyText("resId"))
                                              : table->knowledge(knowledgeId);
            if (!record.is_object())
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kNoVideoCode, u"资源不存在"_s);
            return ZlvSampleReply::envelope(knowledgeRecord(service, *table, std::move(record)));
        });
    service.addFirstBaseRoute(
        u"/mkt/queryVideoDetail/v1"_s, [&service, videos](const ZlvSampleRequest &request) {
            const Table table = videos();
            Json record = table->programme(request.bodyText("resId"));
            // A missing video is still a success here, with an empty body, unlike
            // "/common/queryResItemDetail/v2", which fails with a code.
            if (!record.is_object())
                return Json::object();
            return Json{{"resItem", programmeRecord(service, *table, std::move(record))}};
        });
    service.addFirstBaseRoute(
        u"/common/queryKnowledgeResItems"_s, [&service, videos](const ZlvSampleRequest &request) {
            const Table table = videos();
            // The zeros mean one answer with all episodes: pageNum is sent as 0 and pageSize
            // becomes the item count.
            return listBody(service, *table, table->allEpisodes(request.bodyText("bundleId")), 0, 0);
        });
    service.addFirstBaseRoute(u"/common/queryKnowledgeRecommend"_s,
                              [videos](const ZlvSampleRequest &) { return videos()->knowledgeRecommend(); });
}

// "/search/global/search": what the table holds for "content" (the featured answer of
// data/search-featured.json for the service's own name), as the service sends it: the JSON text of
// a one-element array in body.result[0].data.
void registerSearchRoutes(ZlvSampleService &service, const std::function<Table()> &videos) {
    service.addFirstBaseRoute(u"/search/global/search"_s, [&service,
                                                           videos](const ZlvSampleRequest &request) {
        const Table table = videos();
        const std::string content = request.bodyText("content");
        // Must stay a named local: `featured` refers into it and is read until the result is
        // built.
        const Json answers = service.data(u"search-featured"_s);
        const Json &featured = member(member(answers, "featured"), content);
        // Collects the text ids under a key of the featured entry and skips other values. Looping
        // over null runs zero times, so a missing key gives no ids.
        const auto ids = [&featured](const char *key) {
            ZlvSampleVideoTable::Ids out;
            for (const Json &id : member(featured, key))
                if (id.is_string())
                    out.push_back(id.get<std::string>());
            return out;
        };
        const Json result = featured.is_object() ? table->searchAnswer(ids("programs"), ids("videos"))
                                                 : table->search(content);
        // The replace handler substitutes invalid UTF-8, where dump() would by default throw. The
        // text is then stored as a string, so a client has to parse "data" a second time.
        const std::string data = Json::array({result}).dump(-1, ' ', false, Json::error_handler_t::replace);
        return Json{{"result", Json::array({Json{{"type", "program"}, {"data", data}}})}};
    });
}

// Each route here asks for a token, yet the state is not kept per token: two logins of one run
// share the same coins, purchases and collections.
void registerUserRoutes(ZlvSampleService &service, const std::function<Table()> &videos) {
    service.addPlainRoute(
        u"POST"_s, u"/urm/collectOption"_s,
        [&service](const ZlvSampleRequest &request) {
            const std::string id = request.bodyText("associatedId");
            const std::string colType = request.bodyText("colType");
            // The integer test matters because JSON numbers compare by value: 1.0 equals 1 and
            // would otherwise pass. A boolean is refused as well.
            const Json &enable = member(request.json, "enable");
            if (id.empty() || (colType != "4" && colType != "1") || !enable.is_number_integer() ||
                (enable != 0 && enable != 1))
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            // Stored as a boolean because isCollected reads it with get<bool>(), which throws on a
            // number. Removing stores false and keeps the entry, so that it overrides the table.
            stateObject(service, "videoCollections")[colType + ':' + id] = enable == 1;
            return ZlvSampleReply::envelope(Json{{"associatedId", id}, {"enable", enable}});
        },
        true);
    service.addPlainRoute(
        u"POST"_s, u"/urm/addVideoRecord"_s,
        [&service](const ZlvSampleRequest &request) {
            const std::string id = request.bodyText("videoId");
            const Json &playTime = member(request.json, "playTime");
            if (id.empty() || !playTime.is_number_integer())
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            // The latest report replaces the earlier one, even when its time is smaller.
            stateObject(service, "videoProgress")[id] = playTime;
            return ZlvSampleReply::envelope(Json{{"videoId", id}, {"playTime", playTime}});
        },
        true);
    service.addFirstBaseRoute(
        u"/acm/queryAc"_s, [&service, videos](const ZlvSampleRequest &) { return coins(service, *videos()); },
        true);
    // Checks run in a fixed order: SMS code, order shape, goods, balance. The purse is charged and
    // the purchase recorded only after the last one passes, so a refused order costs nothing.
    service.addPlainRoute(
        u"POST"_s, u"/mer/createOrder"_s,
        [&service, videos](const ZlvSampleRequest &request) {
            if (request.bodyText("smsCode") != zlvconfig::kOrderSmsCode)
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kBadOrderCodeCode, u"验证码错误"_s);
            const Json &goods = member(request.json, "orderGoods");
            const std::string payType = request.bodyText("payType");
            if (request.bodyText("orderType") != "COURSE" || !goods.is_array() || goods.size() != 1 ||
                (payType != "ANDROID" && payType != "APPLE"))
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kBadRequestCode, u"参数错误"_s);
            // The goods id is also the knowledge id used for the table lookup. A goods entry that
            // is not an object, or an id that is not a text, becomes an empty id.
            const std::string id =
                member(goods[0], "goodsId").is_string() ? goods[0]["goodsId"].get<std::string>() : "";
            const Table table = videos();
            const Json record = table->knowledge(id);
            // An unknown id needs no test of its own, because the chained lookups then end in
            // null, which is not a number. `price` points into `record`, so the record has to stay
            // alive until the charge is done.
            const Json &price = member(member(record, "merGoodsOfKnowledge"), "salesPrice");
            if (!price.is_number())
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kNoVideoCode, u"商品不存在"_s);
            Json &balance = coins(service, *table);
            const char *purse = payType == "APPLE" ? "appleBal" : "androidBal";
            // A balance equal to the price is enough. get<double>() throws on anything but a
            // number, so the table's coins must hold a number for the chosen purse.
            if (balance[purse].get<double>() < price.get<double>())
                return ZlvSampleReply::failure(ZlvSampleVideoRoutes::kNoCoinsCode, u"余额不足"_s);
            balance[purse] = balance[purse].get<double>() - price.get<double>();
            // Whole amounts go back to integers so that they are sent as 70 and not 70.0: 100 - 30
            // is stored as 70, while 100 - 0.5 stays 99.5.
            if (balance[purse].get<double>() == double(balance[purse].get<std::int64_t>()))
                balance[purse] = balance[purse].get<std::int64_t>();
            // knowledgeRecord looks this entry up by the same id, so the next details answer
            // carries "alreadyBuy".
            stateObject(service, "videoBought")[id] = true;
            return ZlvSampleReply::envelope(Json{{"orderId", "order-" + id}, {"goodsId", id}});
        },
        true);
}
} // namespace

// ("ts", "hd") gives "/media/hls/ts/hd/index.m3u8", and an empty or unknown kind gives
// "/media/sample-hd.mp4". The clarity is inserted as it stands, so callers pass "hd" or one they
// have found in clarities().
QString ZlvSampleVideoRoutes::clipPath(const std::string &stream, const QString &clarity) {
    // Only the kinds the build makes: the table's texts never name a file by themselves.
    if (stream == "ts" || stream == "aes" || stream == "fmp4")
        return u"/media/hls/"_s + QString::fromStdString(stream) + u'/' + clarity + u"/index.m3u8"_s;
    return u"/media/sample-"_s + clarity + u".mp4"_s;
}

// One getter is passed to all four groups, so they share a single table; calling tableOf once per
// group would load it four times. Handlers capture the service by reference, which holds because
// the service itself stores them. No data is read during registration.
void ZlvSampleVideoRoutes::registerOn(ZlvSampleService &service) {
    const std::function<Table()> videos = tableOf(service);
    registerProgrammeRoutes(service, videos);
    registerKnowledgeRoutes(service, videos);
    registerSearchRoutes(service, videos);
    registerUserRoutes(service, videos);
}
