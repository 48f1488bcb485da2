#pragma once

#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/repository.h"
#include "video/pages/model/videoinfo.h"

#include <memory>

// The requests of a programme (the normal kind). Every request is quiet.
class NormalRepository final : public Repository {
public:
    static constexpr const char *kListPath = "/common/queryResItems";

    // "/common/queryResItemDetail/v2": the programme record of `id`.
    void loadVideoInfo(const QString &id, const QObject *context,
                       VideoCallback<std::shared_ptr<VideoInfo>> done) const;
    // The episodes of the record's season.
    void loadSelectedWorks(const VideoInfo &record, QObject *context,
                           VideoCallback<VideoInfoList> done) const;
    // The extras of the record's season (ten at most).
    void loadSurrounding(const VideoInfo &record, QObject *context, VideoCallback<VideoInfoList> done) const;
    // What others watch with this video (ten at most).
    void loadWatchEveryDay(const VideoInfo &record, QObject *context,
                           VideoCallback<VideoInfoList> done) const;
    // The programme's former seasons; a body that is not a list gives none.
    void loadHistoryShows(const VideoInfo &record, QObject *context,
                          VideoCallback<ItemRecommendList> done) const;
    // Collects the programme, or removes it when collected; on a success envelope the record's
    // status flips in place and the same record comes back.
    void toggleCollection(const std::shared_ptr<VideoInfo> &record, const QObject *context,
                          VideoCallback<std::shared_ptr<VideoInfo>> done) const;
};
