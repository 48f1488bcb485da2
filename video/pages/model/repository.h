#pragma once

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvplatform.h"
#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/videoinfo.h"
#include "video/pages/model/videoresult.h"
#include "video/pages/model/zelvobi.h"
#include "video/pages/model/zlvclarityitem.h"
#include "video/pages/utils/httpresultutils.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QObject;

// The requests both kinds of video share: clarity list, play address, progress record, coin
// balance and coin order. Every operation completes later through its callback, which is dropped
// when `context` is destroyed first; a repository keeps nothing of a request.
class Repository {
public:
    using ClarityList = std::vector<zlvvideo::ZLVClarityItem>;
    static constexpr const char *kCollectPath = "/urm/collectOption";

    Repository();
    virtual ~Repository();
    Repository(const Repository &) = delete;
    Repository &operator=(const Repository &) = delete;

    // Clarity code to display name: FD, LD, SD, HD.
    [[nodiscard]] const std::map<QString, QString> &clarityNames() const { return m_clarityNames; }
    // The name of a known code, otherwise the code itself.
    [[nodiscard]] QString getClarityText(const QString &code) const;

    // The clarity list of a video, the first entry selected. The envelope's code is not examined.
    void fetchVideoPlayClarity(const std::optional<QString> &alyId, const QObject *context,
                               VideoCallback<ClarityList> done) const;
    // The copyright check, then the play address of the video from the second API base.
    void getPlayAddress(const std::optional<QString> &videoId, const QObject *context,
                        VideoCallback<QString> done) const;
    // Records how far the video was watched; the answer's body (nobody needs it).
    void addVideoProgressRecord(std::int64_t playTime, const std::optional<QString> &alyId,
                                const QObject *context, VideoCallback<ZlvJson> done) const;
    [[nodiscard]] static QString playAddressPath(const QString &videoId);
    void getZelvoBi(const QObject *context, VideoCallback<ZelvoBi> done) const;
    // Buys one course with coins: true when the order was made, false for a success without body.
    void createOrderWithCoin(const QString &goodsId, ZlvPlatformKind platform, const QObject *context,
                             VideoCallback<bool> done) const;

    // The clarity list in a clarity answer; nothing when "body" or "playInfo" is missing or an
    // entry does not read.
    [[nodiscard]] static std::optional<ClarityList> readClarityList(const ZlvJson &data,
                                                                    const std::map<QString, QString> &names);
    // The records of a list body ("resItems", none when missing); nothing when it does not read.
    [[nodiscard]] static std::optional<VideoInfoList> readResItems(const ZlvJson &body);
    // The entries of a list body, or none when the body is not a list; nothing when one does not read.
    [[nodiscard]] static std::optional<ItemRecommendList> readRecommendList(const ZlvJson &body);

protected:
    // A POST on the first API base through the envelope rule: `done` gets the envelope's body or
    // the failure. With `readLater` it runs on a later turn of the event loop, after the request's
    // own completion.
    static void postForBody(const QString &path, const std::optional<ZlvJson> &params, bool showLoading,
                            const QObject *context, VideoCallback<ZlvJson> done, bool readLater = false);
    // A POST on the first API base whose answer may be a long list: the envelope rule and `read`
    // run on a pool thread, and `done` gets the records or the failure on a later turn on the
    // thread of `context`; nothing once `context` is gone.
    template <typename T, typename Read>
    static void postForRecords(const QString &path, const std::optional<ZlvJson> &params, QObject *context,
                               Read read, VideoCallback<T> done) {
        ZLVQuibNetWorkRequest::POST_RequestForResponse(
            path, params, context,
            [context, read = std::move(read), done = std::move(done)](std::optional<ZLVResponse> response) {
                if (!response)
                    return done(VideoFailure::noResponse());
                ZlvBackgroundWork::run(
                    context,
                    [read, data = std::move(response->data)]() mutable {
                        return readBody<T>(HttpResultUtils::getBody(std::move(data)), read);
                    },
                    done);
            },
            ZLVRequestOptions{.headers = std::nullopt, .showLoading = false});
    }
    // What `read` makes of the body (nothing: the answer does not read), or the body's failure.
    template <typename T, typename Read>
    static VideoResult<T> readBody(const VideoResult<ZlvJson> &body, const Read &read) {
        if (!body.ok())
            return body.failure();
        std::optional<T> value = read(body.value());
        if (!value)
            return VideoFailure::unreadable();
        return std::move(*value);
    }
    // A body callback that reads the body with `read`, as readBody.
    template <typename T, typename Read>
    static VideoCallback<ZlvJson> reading(Read read, VideoCallback<T> done) {
        return [read = std::move(read), done = std::move(done)](VideoResult<ZlvJson> body) {
            done(readBody<T>(body, read));
        };
    }
    [[nodiscard]] static ZlvJson textOrNull(const std::optional<QString> &text);

    // What "/urm/collectOption" says of one record.
    struct CollectOption {
        std::optional<QString> associatedId;
        std::optional<QString> title;
        std::optional<QString> resUrl;
        std::optional<QString> descript;
        const char *colType;
    };
    // Collects the record unless its status is true, then removes it. On a success envelope the
    // status flips in place and the same record comes back; a failure leaves it as it was.
    template <typename Record>
    static void sendCollectOption(const std::shared_ptr<Record> &record, std::optional<bool> Record::*status,
                                  const CollectOption &option, const QObject *context,
                                  VideoCallback<std::shared_ptr<Record>> done) {
        const bool collect = (*record).*status != true;
        postForBody(QString::fromLatin1(kCollectPath), collectParams(option, collect), false, context,
                    [record, status, collect, done = std::move(done)](VideoResult<ZlvJson> answer) {
                        if (!answer.ok())
                            return done(answer.failure());
                        (*record).*status = collect;
                        done(record);
                    });
    }

private:
    [[nodiscard]] static ZlvJson collectParams(const CollectOption &option, bool collect);

    std::map<QString, QString> m_clarityNames;
};
