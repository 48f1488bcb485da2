/*
 * Sends the shared video requests and turns each answer into either a value or a VideoFailure for
 * the caller's callback. Requests that follow the envelope rule run through postForBody, usually
 * with a reader wrapped by reading(); clarity and play address look at the raw response data
 * themselves. The static readers hold no state and return an empty optional for data they cannot
 * read, which the callers report as unreadable. The clarity names are the only data the object
 * keeps.
 */
#include "video/pages/model/repository.h"

#include "network/core/netenvmanager.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/json/zlvjsonreader.h"
#include "video/pages/model/copyrightconfigapi.h"
#include "video/pages/model/resultlistwrapper.h"
#include "video/pages/model/zlvvideoclarity.h"
#include "video/pages/utils/httpresultutils.h"
#include "zlvconfig.h"

#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

// Fixed for the life of the repository. For example, "HD" is shown as "超清", while a code not
// listed here, such as "4K", is shown unchanged.
Repository::Repository()
    : m_clarityNames{{u"FD"_s, u"流畅"_s}, {u"LD"_s, u"标清"_s}, {u"SD"_s, u"高清"_s}, {u"HD"_s, u"超清"_s}} {
}

Repository::~Repository() = default;

QString Repository::getClarityText(const QString &code) const {
    const auto it = m_clarityNames.find(code);
    return it == m_clarityNames.end() ? code : it->second;
}

void Repository::postForBody(const QString &path, const std::optional<ZlvJson> &params, bool showLoading,
                             const QObject *context, VideoCallback<ZlvJson> done, bool readLater) {
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        path, params, context,
        [context, done = std::move(done), readLater](std::optional<ZLVResponse> response) {
            VideoResult<ZlvJson> body = HttpResultUtils::getBody(response);
            // The direct path calls done inside the request's completion; the other path queues it
            // with a zero timer.
            if (!readLater)
                return done(std::move(body));
            // The body is moved in, but done is copied because the enclosing lambda is not mutable
            // and its captures are const. This inner lambda is mutable so that it can move the
            // body on.
            auto later = [done, body = std::move(body)]() mutable { done(std::move(body)); };
            // Tying the timer to the context drops the queued call if the context is destroyed in
            // between; without a context nothing cancels it.
            if (context)
                QTimer::singleShot(0, context, std::move(later));
            else
                QTimer::singleShot(0, std::move(later));
        },
        ZLVRequestOptions{.headers = std::nullopt, .showLoading = showLoading});
}

// Collecting and removing send the same fields; enable alone decides, 1 to collect and 0 to
// remove. The user id is read at the moment of sending.
ZlvJson Repository::collectParams(const CollectOption &option, bool collect) {
    return ZlvJson{
        {"associatedId", textOrNull(option.associatedId)},
        {"userId", textOrNull(ZLVUserInfoViewModel::shareInstance().userId())},
        {"title", textOrNull(option.title)},
        {"resUrl", textOrNull(option.resUrl)},
        {"descript", textOrNull(option.descript)},
        {"colType", option.colType},
        {"enable", collect ? 1 : 0},
    };
}

// Absent text becomes an explicit JSON null, so the key is still sent, and an empty string remains
// different from an absent one.
ZlvJson Repository::textOrNull(const std::optional<QString> &text) {
    return text ? ZlvJson(text->toStdString()) : ZlvJson(nullptr);
}

std::optional<Repository::ClarityList> Repository::readClarityList(const ZlvJson &data,
                                                                   const std::map<QString, QString> &names) {
    // The type is tested before the key, and the key before the lookup, so no lookup touches a
    // missing member.
    if (!data.is_object() || !data.contains("body") || !data["body"].is_object())
        return std::nullopt;
    const ZlvJson &body = data["body"];
    if (!body.contains("playInfo") || !body["playInfo"].is_array())
        return std::nullopt;
    ClarityList items;
    for (const ZlvJson &entry : body["playInfo"]) {
        const std::optional<zlvvideo::ZlvVideoClarity> clarity = zlvvideo::ZlvVideoClarity::fromJson(entry);
        // One unreadable entry rejects the list as a whole, including entries already converted.
        if (!clarity)
            return std::nullopt;
        const auto name = names.find(clarity->definition);
        // items.empty() is evaluated before the new item is added, so of three entries the first
        // is marked selected and the other two are not. An unknown definition serves as its own
        // name.
        items.push_back(
            {name == names.end() ? clarity->definition : name->second, clarity->playURL, items.empty()});
    }
    return items;
}

std::optional<VideoInfoList> Repository::readResItems(const ZlvJson &body) {
    std::optional<ResultListWrapper> wrapper = ResultListWrapper::fromJson(body);
    if (!wrapper)
        return std::nullopt;
    VideoInfoList items;
    // A missing resItems is a successful empty list, unlike a wrapper that does not read. The
    // records are moved out, which is fine since the wrapper is local.
    if (wrapper->resItems) {
        items.reserve(wrapper->resItems->size());
        for (VideoInfo &record : *wrapper->resItems)
            items.push_back(std::make_shared<VideoInfo>(std::move(record)));
    }
    return items;
}

std::optional<ItemRecommendList> Repository::readRecommendList(const ZlvJson &body) {
    ItemRecommendList items;
    // Returning an empty list instead of a failure matters to callers: NormalViewProxy builds its
    // right-hand list only after a successful answer, so a programme without former seasons still
    // gets its other entries.
    if (!body.is_array())
        return items;
    items.reserve(body.size());
    for (const ZlvJson &entry : body) {
        std::optional<ItemRecommend> item = ItemRecommend::fromJson(entry);
        if (!item)
            return std::nullopt;
        items.push_back(std::make_shared<ItemRecommend>(std::move(*item)));
    }
    return items;
}

void Repository::fetchVideoPlayClarity(const std::optional<QString> &alyId, const QObject *context,
                                       VideoCallback<ClarityList> done) const {
    const ZlvJson params{{"videoId", textOrNull(alyId)}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/aly/getPlayAddressList"_s, params, context,
        [names = m_clarityNames, done = std::move(done)](std::optional<ZLVResponse> response) {
            if (!response)
                return done(VideoFailure::noResponse());
            std::optional<ClarityList> items = readClarityList(response->data, names);
            if (!items)
                return done(VideoFailure::unreadable());
            done(std::move(*items));
        });
}

// A slash is encoded as well, so it cannot split the segment: "a/b.c" gives
// "/api/v1/video/a%2Fb%2Ec/play".
QString Repository::playAddressPath(const QString &videoId) {
    // One path segment whatever the id holds: dots are encoded too, so "." and ".." stay names.
    return u"/api/v1/video/"_s + QString::fromLatin1(QUrl::toPercentEncoding(videoId, QByteArray(), "."_ba)) +
           u"/play"_s;
}

void Repository::getPlayAddress(const std::optional<QString> &videoId, const QObject *context,
                                VideoCallback<QString> done) const {
    CopyrightConfigAPI::getCopyright(
        videoId, context, [videoId, context, done = std::move(done)](VideoResult<bool> allowed) {
            if (!allowed.ok())
                return done(allowed.failure());
            const QString url = NetEnvManager::getUrlByPath(playAddressPath(videoId.value_or(QString())));
            ZLVQuibNetWorkRequest::GET_RequestWithFullPath(url, ZlvJson{{"playMethod", "playURL"}}, context,
                                                           [done](std::optional<ZLVResponse> response) {
                                                               if (!response)
                                                                   return done(VideoFailure::noResponse());
                                                               // playUrl is read from the top level of the answer,
                                                               // not from an envelope body, which is why
                                                               // postForBody is not used here.
                                                               const std::optional<QString> playUrl =
                                                                   ZlvJsonReader::optionalText(response->data,
                                                                                               "playUrl");
                                                               if (!playUrl)
                                                                   return done(VideoFailure::unreadable());
                                                               done(*playUrl);
                                                           });
        });
}

void Repository::addVideoProgressRecord(std::int64_t playTime, const std::optional<QString> &alyId,
                                        const QObject *context, VideoCallback<ZlvJson> done) const {
    const ZlvJson params{{"videoId", textOrNull(alyId)}, {"playTime", playTime}};
    postForBody(u"/urm/addVideoRecord"_s, params, false, context,
                reading<ZlvJson>(
                    [](const ZlvJson &body) -> std::optional<ZlvJson> {
                        // A null body counts as unreadable here, so done receives a failure even
                        // though the envelope reported success.
                        if (body.is_null())
                            return std::nullopt;
                        return body;
                    },
                    std::move(done)));
}

void Repository::getZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done) const {
    // Sends no parameters and shows the loading indicator, unlike the quiet progress record.
    postForBody(u"/acm/queryAc"_s, std::nullopt, true, context,
                reading<ZelvoBi>(&ZelvoBi::fromJson, std::move(done)));
}

void Repository::createOrderWithCoin(const QString &goodsId, ZlvPlatformKind platform, const QObject *context,
                                     VideoCallback<bool> done) const {
    // Each order holds one goods entry with quantity "1". Every platform other than iOS is sent as
    // "ANDROID".
    const ZlvJson params{
        {"orderType", "COURSE"},
        {"payFrom", "0"},
        {"payType", platform == ZlvPlatformKind::ios ? "APPLE" : "ANDROID"},
        {"smsCode", zlvconfig::kOrderSmsCode},
        {"orderGoods", ZlvJson::array({ZlvJson{{"goodsId", goodsId.toStdString()}, {"goodsNum", "1"}}})},
    };
    postForBody(u"/mer/createOrder"_s, params, true, context,
                reading<bool>([](const ZlvJson &body) -> std::optional<bool> { return !body.is_null(); },
                              std::move(done)));
}
