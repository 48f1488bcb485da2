#pragma once

#include "platform/core/zlvjson.h"
#include "platform/json/zlvnumber.h"
#include "video/pages/model/iitem.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One programme video: an episode, an extra, a watch-every-day entry or the programme record of a
// knowledge video. Every field stays absent when its key is missing or null; a value of another
// JSON kind fails the whole reading.
class VideoInfo final : public IItem {
public:
    std::optional<QString> id;
    std::optional<QString> bundleId;
    std::optional<QString> title;
    std::optional<QString> descript;
    std::optional<QString> resId;
    std::optional<QString> alyId;
    std::optional<QString> alyUrl;
    std::optional<ZlvNumber> enable;
    // Seconds as decimal text, perhaps with a fraction (the "duration" key).
    std::optional<QString> durationText;
    std::optional<QString> videoType;
    std::optional<QString> programIntro;
    std::optional<QString> programTitle;
    std::optional<bool> programCollectStatus;
    std::optional<QString> playProgressIcon;
    std::optional<QString> year;
    std::optional<std::int64_t> vipVideoFreeTime;
    std::optional<std::int64_t> playNumber;

    [[nodiscard]] static std::optional<VideoInfo> fromJson(const ZlvJson &json);
    // Every key but "playNumber", absent fields as null.
    [[nodiscard]] ZlvJson toJson() const;

    // The length as a clock text ("01:23:45"); "" without one.
    [[nodiscard]] QString duration() const;
    [[nodiscard]] int getItemType() const override { return 1; }

    bool operator==(const VideoInfo &other) const = default;
};

// A list of records as the view proxies share them with the page.
using VideoInfoList = std::vector<std::shared_ptr<VideoInfo>>;
