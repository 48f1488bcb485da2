#include "video/pages/model/copyrightconfigapi.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "video/pages/model/copyrightconfig.h"
#include "video/pages/model/copyrightexception.h"
#include "video/pages/model/regioninfo.h"
#include "video/pages/utils/httpresultutils.h"

namespace {
const ZLVRequestOptions kQuiet{.headers = std::nullopt, .showLoading = false};
} // namespace

void CopyrightConfigAPI::getRegionInfo(const QObject *context, VideoCallback<std::int64_t> done) {
    // With a known region, done runs before this method returns; otherwise it runs when the
    // request answers. Callers must cope with both.
    if (CopyrightConfig::regionId() != CopyrightConfig::kUnknownRegion) {
        done(CopyrightConfig::regionId());
        return;
    }
    const ZlvJson params{{"lat", 0}, {"lng", 0}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        QString::fromLatin1(kLocationPath), params, context,
        [done = std::move(done)](std::optional<ZLVResponse> response) {
            const VideoResult<ZlvJson> body = HttpResultUtils::getBody(response);
            if (!body.ok())
                return done(body.failure());
            const std::optional<RegionInfo> region = RegionInfo::fromJson(body.value());
            if (!region)
                return done(VideoFailure::unreadable());
            // An answer without a region id is still a success and yields -1. Since -1 also means
            // unknown, the next call asks again.
            const std::int64_t id =
                region->userRegionID ? region->userRegionID->toInteger() : CopyrightConfig::kUnknownRegion;
            CopyrightConfig::setRegionId(id);
            done(id);
        },
        kQuiet);
}

void CopyrightConfigAPI::getCopyrightInfo(const std::optional<QString> &videoId, std::int64_t regionId,
                                          const QObject *context, VideoCallback<HttpResult> done) {
    const ZlvJson params{
        {"id", videoId ? ZlvJson(videoId->toStdString()) : ZlvJson(nullptr)},
        {"userRegionID", regionId},
    };
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        QString::fromLatin1(kVideoPath), params, context,
        [done = std::move(done)](std::optional<ZLVResponse> response) {
            if (!response)
                return done(VideoFailure::noResponse());
            // msgCd is not examined here, so a refusal arrives as a successful result and
            // getCopyright has to recognise it.
            std::optional<HttpResult> envelope = HttpResult::fromJson(response->data);
            if (!envelope)
                return done(VideoFailure::unreadable());
            done(std::move(*envelope));
        },
        kQuiet);
}

void CopyrightConfigAPI::getCopyright(const std::optional<QString> &videoId, const QObject *context,
                                      VideoCallback<bool> done) {
    getRegionInfo(context, [videoId, context, done = std::move(done)](VideoResult<std::int64_t> region) {
        if (!region.ok())
            return done(region.failure());
        // The context pointer is used a second time here, so it must still be valid when the
        // region arrives.
        getCopyrightInfo(videoId, region.value(), context, [done](VideoResult<HttpResult> answer) {
            if (!answer.ok())
                return done(answer.failure());
            // An envelope without msgCd compares unequal to the refusal code and therefore counts
            // as permission.
            if (answer.value().msgCd == QString::fromLatin1(CopyrightException::kCode))
                return done(VideoFailure::copyright());
            done(true);
        });
    });
}
