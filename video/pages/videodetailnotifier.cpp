/*
 * Starts the page's values as empty objects rather than null pointers, so listeners can read them
 * before anything has loaded, and silences all of them on disposal.
 */
#include "video/pages/videodetailnotifier.h"

VideoDetailNotifier::VideoDetailNotifier()
    : m_videoInfo(std::make_shared<VideoInfo>())
    , m_playInfo(std::make_shared<const PlayInfo>())
    , m_clarities(std::make_shared<const ClarityList>())
    , m_selectedWorks(std::make_shared<const VideoInfoList>())
    , m_rightList(std::make_shared<ItemList>())
    , m_historyShows(std::make_shared<const ItemRecommendList>())
    , m_surrounding(std::make_shared<const VideoInfoList>())
    , m_collected(false) {}

VideoDetailNotifier::~VideoDetailNotifier() = default;

void VideoDetailNotifier::dispose() {
    m_disposed = true;
    const std::initializer_list<ZlvChangeNotifier *> all{&m_videoInfo,     &m_playInfo,  &m_clarities,
                                                         &m_selectedWorks, &m_rightList, &m_historyShows,
                                                         &m_surrounding,   &m_collected};
    // Disconnecting drops the connections made so far; blocking also keeps quiet those made later,
    // while setters go on storing values.
    for (ZlvChangeNotifier *notifier : all) {
        notifier->blockSignals(true);
        QObject::disconnect(notifier, nullptr, nullptr, nullptr);
    }
}
