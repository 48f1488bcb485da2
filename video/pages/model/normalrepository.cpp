/*
 * Builds the request bodies for a programme and hands them to the shared helpers of Repository.
 * The detail record goes through postForBody, while the four list requests go through
 * postForRecords, which parses on a pool thread. The list requests take their ids from a record
 * already loaded, so the detail request has to succeed once before they can be made.
 */
#include "video/pages/model/normalrepository.h"

using namespace Qt::StringLiterals;

namespace {
// Moves the parsed record into shared ownership, since the view proxy keeps it and a later toggle
// changes that same object. An empty optional is what readBody turns into an unreadable failure.
std::optional<std::shared_ptr<VideoInfo>> readVideoInfo(const ZlvJson &body) {
    std::optional<VideoInfo> record = VideoInfo::fromJson(body);
    if (!record)
        return std::nullopt;
    return std::make_shared<VideoInfo>(std::move(*record));
}
} // namespace

void NormalRepository::loadVideoInfo(const QString &id, const QObject *context,
                                     VideoCallback<std::shared_ptr<VideoInfo>> done) const {
    // The closing true asks for readLater: the record arrives on a later event loop turn, after
    // the request's own completion has finished.
    postForBody(u"/common/queryResItemDetail/v2"_s, ZlvJson{{"resId", id.toStdString()}}, false, context,
                reading<std::shared_ptr<VideoInfo>>(&readVideoInfo, std::move(done)), true);
}

void NormalRepository::loadSelectedWorks(const VideoInfo &record, QObject *context,
                                         VideoCallback<VideoInfoList> done) const {
    const ZlvJson params{
        {"bundleId", textOrNull(record.bundleId)},
        {"cateGory", "OFFICIAL"},
        {"isDownSort", "false"},
        {"year", textOrNull(record.year)},
    };
    // The same path serves episodes and extras; only the cateGory value and the paging keys tell
    // the two requests apart.
    postForRecords<VideoInfoList>(QString::fromLatin1(kListPath), params, context, &readResItems,
                                  std::move(done));
}

void NormalRepository::loadSurrounding(const VideoInfo &record, QObject *context,
                                       VideoCallback<VideoInfoList> done) const {
    const ZlvJson params{
        {"bundleId", textOrNull(record.bundleId)},
        {"cateGory", "EASTER_EGG"},
        {"year", textOrNull(record.year)},
        {"pageSize", "10"},
        {"pageNum", "1"},
    };
    postForRecords<VideoInfoList>(QString::fromLatin1(kListPath), params, context, &readResItems,
                                  std::move(done));
}

void NormalRepository::loadWatchEveryDay(const VideoInfo &record, QObject *context,
                                         VideoCallback<VideoInfoList> done) const {
    const ZlvJson params{{"itemId", textOrNull(record.id)}, {"pageSize", "10"}, {"pageNum", "1"}};
    postForRecords<VideoInfoList>(u"/common/copyright/watchEveryDay"_s, params, context, &readResItems,
                                  std::move(done));
}

void NormalRepository::loadHistoryShows(const VideoInfo &record, QObject *context,
                                        VideoCallback<ItemRecommendList> done) const {
    // This body is a bare array, not a resItems wrapper, hence the different reader.
    postForRecords<ItemRecommendList>(u"/common/getVipHistoryVideos"_s,
                                      ZlvJson{{"bundleId", textOrNull(record.bundleId)}}, context,
                                      &readRecommendList, std::move(done));
}

void NormalRepository::toggleCollection(const std::shared_ptr<VideoInfo> &record, const QObject *context,
                                        VideoCallback<std::shared_ptr<VideoInfo>> done) const {
    // The record must not be null, as its fields are copied here before sending. The member
    // pointer tells the shared helper which status to read now and to flip after success.
    sendCollectOption(record, &VideoInfo::programCollectStatus,
                      {record->id, record->title, record->alyUrl, record->descript, "4"}, context,
                      std::move(done));
}
