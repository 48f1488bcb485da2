/*
 * Builds the parameters of the knowledge video requests and passes them, with a reader for the
 * expected body, to the helpers inherited from Repository. The two single-record readers return
 * shared pointers, so the proxy and its pending callbacks can refer to one record. The class keeps
 * no state of its own, which is why its methods are const.
 */
#include "video/pages/model/educationrepository.h"

#include "video/pages/model/resultwrapper.h"

using namespace Qt::StringLiterals;

namespace {
// An empty optional means the body could not be read, while a success always holds a non-null
// pointer. Callers dereference the record without testing it.
std::optional<std::shared_ptr<EduVideoInfo>> readEduVideoInfo(const ZlvJson &body) {
    std::optional<EduVideoInfo> record = EduVideoInfo::fromJson(body);
    if (!record)
        return std::nullopt;
    return std::make_shared<EduVideoInfo>(std::move(*record));
}

std::optional<std::shared_ptr<VideoInfo>> readResItem(const ZlvJson &body) {
    std::optional<ResultWrapper> wrapper = ResultWrapper::fromJson(body);
    // A wrapper that parses but carries no resItem is treated like an unreadable body; otherwise
    // the caller would receive a success with nothing to play.
    if (!wrapper || !wrapper->resItem)
        return std::nullopt;
    return std::make_shared<VideoInfo>(std::move(*wrapper->resItem));
}
} // namespace

ZlvJson EducationRepository::detailParams(const QString &id) {
    // The prefix only selects the key and stays part of the id: "KN12" is sent as knowledgeId
    // "KN12", and "85" as resId "85".
    if (id.startsWith(u"kn"_s, Qt::CaseInsensitive))
        return ZlvJson{{"knowledgeId", id.toStdString()}};
    return ZlvJson{{"resId", id.toStdString()}};
}

void EducationRepository::loadVideoInfo(const QString &id, const QObject *context,
                                        VideoCallback<std::shared_ptr<EduVideoInfo>> done) const {
    postForBody(u"/mer/getKnowledgeDetails/v1"_s, detailParams(id), false, context,
                reading<std::shared_ptr<EduVideoInfo>>(&readEduVideoInfo, std::move(done)), true);
}

void EducationRepository::queryVideoDetail(const std::optional<QString> &itemId, const QObject *context,
                                           VideoCallback<std::shared_ptr<VideoInfo>> done) const {
    const ZlvJson params{{"resId", textOrNull(itemId)}, {"clientType", 0}};
    postForBody(u"/mkt/queryVideoDetail/v1"_s, params, false, context,
                reading<std::shared_ptr<VideoInfo>>(&readResItem, std::move(done)));
}

void EducationRepository::loadSelectedWorks(const std::optional<QString> &bundleId, QObject *context,
                                            VideoCallback<VideoInfoList> done) const {
    const ZlvJson params{
        {"bundleId", textOrNull(bundleId)},
        {"pageNum", "0"},
        {"pageSize", "0"},
        {"isDownSort", false},
    };
    postForRecords<VideoInfoList>(u"/common/queryKnowledgeResItems"_s, params, context, &readResItems,
                                  std::move(done));
}

void EducationRepository::loadRecommend(QObject *context, VideoCallback<ItemRecommendList> done) const {
    // This request is made without parameters, so the recommendations are not tied to the video
    // being shown.
    postForRecords<ItemRecommendList>(u"/common/queryKnowledgeRecommend"_s, std::nullopt, context,
                                      &readRecommendList, std::move(done));
}

void EducationRepository::toggleCollection(const std::shared_ptr<EduVideoInfo> &record,
                                           const QObject *context,
                                           VideoCallback<std::shared_ptr<EduVideoInfo>> done) const {
    // The member pointer names the flag that holds the collection state in this record type. The
    // record is dereferenced while the arguments are built, so it must not be null;
    // EducationViewProxy::toggleCollection checks that beforehand.
    sendCollectOption(record, &EduVideoInfo::knowledgeCollectStatus,
                      {record->knowledgeId, record->title, record->coverUrl, record->knowledgeDetail, "1"},
                      context, std::move(done));
}
