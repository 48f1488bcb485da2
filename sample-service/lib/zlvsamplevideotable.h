#pragma once

#include "platform/core/zlvjson.h"

#include <map>
#include <string>
#include <vector>

// The one table of videos every video answer draws from: data/videos.json. Each series (a
// programme, or a knowledge series) holds its seasons, and each season its episodes and extras
// in order; a video is written once, with what differs from its series, and the records the
// client reads are built from it. A video with a "knowledge" part is also a knowledge video,
// found by its knowledge id, by its own id or by one of its "resIds".
//
// Records are built as the service sends them, without per-run state (collections, purchases);
// the pictures they name are on `origin`.
class ZlvSampleVideoTable final {
public:
    using Json = ZlvJson;
    using Ids = std::vector<std::string>;

    ZlvSampleVideoTable(const Json &table, std::string origin);
    // The index points into the table it holds.
    ZlvSampleVideoTable(const ZlvSampleVideoTable &) = delete;
    ZlvSampleVideoTable &operator=(const ZlvSampleVideoTable &) = delete;

    // The programme record (VideoInfo) of a video; null when the table has no such video.
    [[nodiscard]] Json programme(const std::string &id) const;
    // The knowledge record (EduVideoInfo) for a knowledge id, or for a resource id ("resId"); null
    // when none matches.
    [[nodiscard]] Json knowledge(const std::string &knowledgeId) const;
    [[nodiscard]] Json knowledgeByResId(const std::string &resId) const;

    // Episodes or extras of one season of a series, in order; empty for an unknown season.
    [[nodiscard]] Ids episodes(const std::string &bundleId, const std::string &year) const;
    [[nodiscard]] Ids extras(const std::string &bundleId, const std::string &year) const;
    // Every episode of every season of a series (a knowledge series' list).
    [[nodiscard]] Ids allEpisodes(const std::string &bundleId) const;
    // The entries of "往季节目": every season after the newest, by its first episode.
    [[nodiscard]] Json formerSeasons(const std::string &bundleId) const;
    // What goes with a video: its own list, or the one every other video shares.
    [[nodiscard]] Ids watchEveryDay(const std::string &id) const;
    // The recommendations of a knowledge page.
    [[nodiscard]] Json knowledgeRecommend() const;

    // What a search for `wanted` finds (a SearchModel record): the series whose title holds it, each
    // with a group of episodes per season and one of extras, and the videos of other series whose
    // own title holds it. Letters match in either case; a blank text finds nothing.
    [[nodiscard]] Json search(const std::string &wanted) const;
    // The same answer for chosen series and videos, in the order given; unknown ids are left out.
    [[nodiscard]] Json searchAnswer(const Ids &bundleIds, const Ids &videoIds) const;

    // How a video streams: "" for the MP4 clips, or the HLS kind of its series' "hls" ("ts",
    // "aes", "fmp4"; see ZlvSampleClips).
    [[nodiscard]] std::string streamOf(const std::string &id) const;
    // The video whose video-cloud id ("alyId") this is; "" for none.
    [[nodiscard]] std::string idOfAlyId(const std::string &alyId) const;

    [[nodiscard]] const Json &region() const { return member(m_table, "region"); }
    [[nodiscard]] bool isRefused(const std::string &id, const std::string &region) const;
    // "<colType>:<id>" of what the user has collected when a run starts.
    [[nodiscard]] bool initiallyCollected(const std::string &key) const;
    [[nodiscard]] const Json &coins() const { return member(m_table, "coins"); }

private:
    struct Place {
        const Json *series = nullptr;
        const Json *season = nullptr;
        const Json *video = nullptr;
    };
    [[nodiscard]] static const Json &member(const Json &object, const char *key);
    [[nodiscard]] const Json *seasonOf(const std::string &bundleId, const std::string &year) const;
    [[nodiscard]] static Ids idsOf(const Json &videos);
    [[nodiscard]] Json knowledgeOf(const Place &place) const;
    [[nodiscard]] Json recommendation(const Place &place, const char *topic, const Json &title) const;
    [[nodiscard]] std::string pictureOf(std::string title) const;
    [[nodiscard]] Json searchVideo(const Place &place, int position) const;
    [[nodiscard]] Json searchProgramme(const Json &series) const;

    Json m_table;
    std::string m_origin;
    std::map<std::string, Place> m_videos;
    std::map<std::string, std::string> m_knowledgeIds; // knowledge id -> video id
    std::map<std::string, std::string> m_resIds;       // resource id -> video id
    std::map<std::string, std::string> m_alyIds;       // video-cloud id -> video id
    std::map<std::string, const Json *> m_series;
};
