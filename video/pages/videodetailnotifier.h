#pragma once

#include "platform/core/zlvvaluenotifier.h"
#include "video/pages/model/iitem.h"
#include "video/pages/model/itemrecommend.h"
#include "video/pages/model/videoinfo.h"
#include "video/pages/model/zlvclarityitem.h"
#include "video/pages/playinfo.h"

#include <memory>
#include <vector>

// The values the detail page and the players listen to. Records and lists are held by pointer: a
// new object notifies, the same object does not, and the view proxies share them with the page.
// Held values are never null.
class VideoDetailNotifier final {
public:
    using ItemList = std::vector<std::shared_ptr<IItem>>;
    using ClarityList = std::vector<zlvvideo::ZLVClarityItem>;

    VideoDetailNotifier();
    ~VideoDetailNotifier();
    VideoDetailNotifier(const VideoDetailNotifier &) = delete;
    VideoDetailNotifier &operator=(const VideoDetailNotifier &) = delete;

    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<VideoInfo>> &videoInfo() { return m_videoInfo; }
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<const PlayInfo>> &playInfo() { return m_playInfo; }
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<const ClarityList>> &clarities() { return m_clarities; }
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<const VideoInfoList>> &selectedWorks() {
        return m_selectedWorks;
    }
    // Changed in place by the session's changes, which then notify by hand.
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<ItemList>> &rightList() { return m_rightList; }
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<const ItemRecommendList>> &historyShows() {
        return m_historyShows;
    }
    [[nodiscard]] ZlvValueNotifier<std::shared_ptr<const VideoInfoList>> &surrounding() {
        return m_surrounding;
    }
    [[nodiscard]] ZlvValueNotifier<bool> &collected() { return m_collected; }

    // After this no value informs its listeners any more; values may still be written.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return m_disposed; }

private:
    ZlvValueNotifier<std::shared_ptr<VideoInfo>> m_videoInfo;
    ZlvValueNotifier<std::shared_ptr<const PlayInfo>> m_playInfo;
    ZlvValueNotifier<std::shared_ptr<const ClarityList>> m_clarities;
    ZlvValueNotifier<std::shared_ptr<const VideoInfoList>> m_selectedWorks;
    ZlvValueNotifier<std::shared_ptr<ItemList>> m_rightList;
    ZlvValueNotifier<std::shared_ptr<const ItemRecommendList>> m_historyShows;
    ZlvValueNotifier<std::shared_ptr<const VideoInfoList>> m_surrounding;
    ZlvValueNotifier<bool> m_collected;
    bool m_disposed = false;
};
