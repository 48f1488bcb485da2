/*
 * Adds the reservation handler to the service's route table and keeps the reserved ids in the
 * "reservations" list of the service's JSON state. Ids already in the loaded state therefore count
 * as reserved, and new ones last as long as the service object.
 */
#include "sample-service/lib/zlvsamplesectionroutes.h"

#include "sample-service/lib/zlvsampleservice.h"

using namespace Qt::StringLiterals;

void ZlvSampleSectionRoutes::registerOn(ZlvSampleService &service) {
    service.addPlainRoute(
        u"POST"_s, u"/mkt/addMyProgramReservation"_s, [&service](const ZlvSampleRequest &request) {
            // The client spells the key "progamId", as the real service expects.
            const auto &json = request.json;
            const bool hasId = json.is_object() && json.contains("progamId") &&
                               json["progamId"].is_string() && !json["progamId"].get<std::string>().empty();
            if (!hasId)
                return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(kNoProgrammeCode),
                                                u"节目不存在"_s);
            // Indexing creates a missing key as null, so the check below turns it into an empty
            // array before the search.
            auto &reserved = service.state()["reservations"];
            if (!reserved.is_array())
                reserved = ZlvJson::array();
            const std::string id = json["progamId"].get<std::string>();
            for (const auto &entry : reserved) {
                // An entry that is not a string never equals the id.
                if (entry == id)
                    return ZlvSampleReply::envelope(nullptr, QString::fromLatin1(kAlreadyReservedCode),
                                                    u"已预约"_s);
            }
            reserved.push_back(id);
            return ZlvSampleReply::envelope(ZlvJson{{"progamId", id}, {"reserved", true}});
        });
}
