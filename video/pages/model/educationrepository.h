#pragma once

#include "video/pages/model/eduvideoinfo.h"
#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/repository.h"
#include "video/pages/model/videoinfo.h"

#include <memory>

// The requests of a knowledge video (the education kind). Every request is quiet.
class EducationRepository final : public Repository {
public:
    // "/mer/getKnowledgeDetails/v1": an id beginning with "kn" (any case) is a knowledge id,
    // anything else a resource id.
    void loadVideoInfo(const QString &id, const QObject *context,
                       VideoCallback<std::shared_ptr<EduVideoInfo>> done) const;
    // The programme record of a knowledge video; a body without one fails.
    void queryVideoDetail(const std::optional<QString> &itemId, const QObject *context,
                          VideoCallback<std::shared_ptr<VideoInfo>> done) const;
    // The episodes of the knowledge series.
    void loadSelectedWorks(const std::optional<QString> &bundleId, QObject *context,
                           VideoCallback<VideoInfoList> done) const;
    void loadRecommend(QObject *context, VideoCallback<ItemRecommendList> done) const;
    // As the programme's toggle, for the knowledge record.
    void toggleCollection(const std::shared_ptr<EduVideoInfo> &record, const QObject *context,
                          VideoCallback<std::shared_ptr<EduVideoInfo>> done) const;

    // The parameters of the detail request for `id`.
    [[nodiscard]] static ZlvJson detailParams(const QString &id);
};
