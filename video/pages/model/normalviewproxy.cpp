/*
 * Drives the loading of a programme and publishes the results through the notifier. beginLoad
 * gives each load a generation, and callbacks carrying an older one are dropped, so a slow answer
 * for a previous video cannot overwrite the current page. The detail record comes first because
 * the later requests take their ids from it; the getters read that same record and fall back to
 * empty values until it exists.
 */
#include "video/pages/model/normalviewproxy.h"

// The base owns the repository, and m_normal is a typed view of that same object. The cast holds
// because the parameter already is a NormalRepository, and the reference stays valid as long as
// the base part lives.
NormalViewProxy::NormalViewProxy(std::unique_ptr<NormalRepository> repository, VideoDetailNotifier &notifier)
    : VideoViewProxy(std::move(repository), notifier)
    , m_normal(static_cast<const NormalRepository &>(VideoViewProxy::repository())) {}

NormalViewProxy::~NormalViewProxy() = default;

void NormalViewProxy::loadVideoInfo(const QString &id) {
    const Generation generation = beginLoad();
    m_normal.loadVideoInfo(id, this, [this, generation](VideoResult<std::shared_ptr<VideoInfo>> record) {
        // Checked before m_videoInfo is touched, so an outdated answer neither replaces the record
        // nor starts further requests.
        if (!isCurrent(generation))
            return;
        if (record.ok()) {
            m_videoInfo = record.value();
            notifier().videoInfo().setValue(m_videoInfo);
            // The status is optional, and comparing with true makes an absent one count as not
            // collected.
            notifier().collected().setValue(m_videoInfo->programCollectStatus == true);
            startPlayAddress(*m_videoInfo, generation);
        }
        // Also after a failure: the record held before (if any) gets its lists.
        _loadOtherInfo(generation);
    });
}

void NormalViewProxy::_loadOtherInfo(Generation generation) {
    if (!m_videoInfo)
        return;
    // A local share keeps this record alive and unchanged in identity for the whole chain, even if
    // m_videoInfo is replaced meanwhile.
    const std::shared_ptr<VideoInfo> record = m_videoInfo;
    m_normal.loadSelectedWorks(*record, this, feeding(notifier().selectedWorks(), generation));
    m_normal.loadSurrounding(*record, this, feeding(notifier().surrounding(), generation));
    // Without an alyId only episodes and extras are requested; clarities and the right-hand list
    // are skipped.
    if (!record->alyId)
        return;
    fetchVideoPlayClarity(record->alyId, generation);
    _loadRecommendData(record, generation);
}

void NormalViewProxy::_loadRecommendData(const std::shared_ptr<VideoInfo> &record, Generation generation) {
    // Watch-every-day first, then the former seasons: never both at once.
    m_normal.loadWatchEveryDay(*record, this, [this, record, generation](VideoResult<VideoInfoList> mayLike) {
        // A failure in either step ends the chain with the right-hand list and the former seasons
        // left as they were; a partial list is not published.
        if (!isCurrent(generation) || !mayLike.ok())
            return;
        m_normal.loadHistoryShows(
            *record, this,
            [this, generation, mayLike = std::move(mayLike.value())](VideoResult<ItemRecommendList> seasons) {
                if (!isCurrent(generation) || !seasons.ok())
                    return;
                auto list = newRightList();
                appendPart(*list, _mayLike(), mayLike);
                appendPart(*list, _preProgramme(), seasons.value());
                notifier().rightList().setValue(std::move(list));
                // The seasons are moved out here, so this has to stay after appendPart, which
                // still needs them for the right-hand list.
                notifier().historyShows().setValue(
                    std::make_shared<const ItemRecommendList>(std::move(seasons.value())));
            });
    });
}

void NormalViewProxy::toggleCollection() {
    if (!m_videoInfo)
        return;
    // A failed request leaves the status as it was; a toggle of a video no longer on show changes
    // nothing on the page.
    m_normal.toggleCollection(m_videoInfo, this, [this](VideoResult<std::shared_ptr<VideoInfo>> toggled) {
        applyToggle(m_videoInfo, toggled, &VideoInfo::programCollectStatus);
    });
}

QString NormalViewProxy::title() const {
    return m_videoInfo ? m_videoInfo->programTitle.value_or(QString()) : QString();
}

QString NormalViewProxy::introduction() const {
    return m_videoInfo ? m_videoInfo->programIntro.value_or(QString()) : QString();
}

bool NormalViewProxy::isCollection() const {
    return m_videoInfo && m_videoInfo->programCollectStatus == true;
}

QString NormalViewProxy::videoHeat() const {
    // Both a missing record and a missing play count are formatted as 0.
    const std::int64_t count = m_videoInfo ? m_videoInfo->playNumber.value_or(0) : 0;
    return formatPlayNum(ZlvNumber::integer(count));
}

std::optional<QString> NormalViewProxy::alyId() const {
    return m_videoInfo ? m_videoInfo->alyId : std::nullopt;
}

std::optional<QString> NormalViewProxy::videoType() const {
    return m_videoInfo ? m_videoInfo->videoType : std::nullopt;
}

std::optional<std::chrono::seconds> NormalViewProxy::vipVideoFreeTime() const {
    // Absent, zero and negative values all mean no free time: 300 gives 300 seconds, while 0 or -5
    // gives nothing.
    const std::int64_t seconds = m_videoInfo ? m_videoInfo->vipVideoFreeTime.value_or(0) : 0;
    if (seconds <= 0)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}
