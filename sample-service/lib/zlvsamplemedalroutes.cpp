/*
 * Shows the medal wall and changes which medal is worn, both on one copy in the service's state
 * that wall fills on first use. The PUT handler validates, looks for an obtained medal and only
 * then writes.
 */
#include "sample-service/lib/zlvsamplemedalroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

using namespace Qt::StringLiterals;

namespace {
// Returns a reference into the state, so the caller's changes last. The data is loaded only while
// the entry is not an array; loading it again would undo the worn medal.
ZlvJson &wall(ZlvSampleService &service) {
    auto &medals = service.state()["medals"];
    if (!medals.is_array())
        medals = service.data(u"medal-wall"_s).value("medals", ZlvJson::array());
    return medals;
}
} // namespace

void ZlvSampleMedalRoutes::registerOn(ZlvSampleService &service) {
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/medal/wall"_s,
        [&service](const ZlvSampleRequest &) {
            return ZlvSampleReply::json(ZlvJson{{"medals", wall(service)}});
        },
        true);
    service.addPlainRoute(
        u"PUT"_s, u"/api/v1/medal/wearing"_s,
        [&service](const ZlvSampleRequest &request) {
            const auto &json = request.json;
            const bool wellFormed = json.is_object() && json.contains("medalSeqs") &&
                                    json["medalSeqs"].is_array() && json["medalSeqs"].size() == 1 &&
                                    json["medalSeqs"][0].is_string();
            if (!wellFormed)
                return ZlvSampleReply::json({{"code", 400}, {"message", "medalSeqs 格式错误"}}, 400);
            const QString seqText = QString::fromStdString(json["medalSeqs"][0].get<std::string>());
            bool isNumber = false;
            // Text that is no number matches no medal and so ends as 404, not 400.
            const qint64 seq = seqText.toLongLong(&isNumber);
            auto &medals = wall(service);
            ZlvJson *chosen = nullptr;
            for (auto &medal : medals) {
                if (isNumber && medal.value("seq", qint64(-1)) == seq && medal.value("isGotted", false))
                    chosen = &medal;
            }
            if (!chosen)
                return ZlvSampleReply::json({{"code", 404}, {"message", "未获得该徽章"}}, 404);
            // Reached only once a medal is found, so a refused request leaves the worn one alone.
            // Clearing all flags first keeps at most one medal worn. The pointer stays valid
            // because the array itself does not grow.
            for (auto &medal : medals)
                medal["isWearing"] = false;
            (*chosen)["isWearing"] = true;
            return ZlvSampleReply::json({{"code", 200}, {"message", "佩戴成功"}, {"medalSeq", seq}});
        },
        true);
}
