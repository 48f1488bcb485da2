/*
 * Turns one parsed table of series, seasons and videos into the records and search answers the
 * service sends. The constructor copies the table and indexes it once; the maps then lead from an
 * id to pointers into that copy, and the remaining methods only read. A lookup by knowledge,
 * resource or video-cloud id first yields a video id, which m_videos resolves to the video with
 * its season and series. programme() builds the base record that knowledgeOf() and
 * recommendation() draw on, while search results are built separately by searchVideo() and
 * searchProgramme(). Each call builds fresh JSON, so callers may alter what they get.
 */
#include "sample-service/lib/zlvsamplevideotable.h"

#include <algorithm>

namespace {
using Json = ZlvJson;

// A value of another type counts as missing: a numeric "duration" of 90 read with the fallback
// "600" gives "600", not "90".
std::string text(const Json &object, const char *key, const std::string &fallback = {}) {
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The video's own value of `key`, else its season's, else its series', else `fallback`.
Json inherited(const Json &video, const Json &season, const Json &series, const char *key, Json fallback) {
    // Presence alone decides, so an explicit null on the video hides the season's value. With
    // "playNumber" 5 on the season and 9 on the series, a video without one gets 5. The loop goes
    // over pointers to avoid copying whole JSON trees.
    for (const Json *level : {&video, &season, &series}) {
        if (level->is_object() && level->contains(key))
            return (*level)[key];
    }
    return fallback;
}

// "aly-" and the id without its "v-": the video-cloud id the clarity list and progress records use.
std::string alyIdOf(const std::string &id) {
    // rfind() with position 0 tests the prefix only. Both "v-12" and "12" give "aly-12".
    return "aly-" + (id.rfind("v-", 0) == 0 ? id.substr(2) : id);
}

// The kind codes of a card that opens a programme or a knowledge video.
constexpr const char *kProgrammeSkipType = "4f235f1c60249c3aeee54f35191be858";
constexpr const char *kKnowledgeSkipType = "39a6af18b90352b50f0a5a1a46f41820";

// ASCII letters in lower case; every other byte (UTF-8 included) as it is.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

// Blanks inside the text stay: " ab c " has its first kept character at 1 and its last at 4, so 4
// - 1 + 1 = 4 characters remain, "ab c".
std::string trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone must leave here, as substr() throws when it starts at npos. The empty
    // result makes search() find nothing.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// The argument need not outlive this call: the index is built over m_table, the object's own copy.
// Changing m_table afterwards could leave the stored pointers dangling.
ZlvSampleVideoTable::ZlvSampleVideoTable(const Json &table, std::string origin)
    : m_table(table)
    , m_origin(std::move(origin)) {
    for (const Json &series : member(m_table, "series")) {
        // Assignment through [] lets a later entry with the same id replace an earlier one, here
        // and in the maps below.
        m_series[text(series, "bundleId")] = &series;
        for (const Json &season : member(series, "seasons")) {
            // Episodes and extras share one index, so a Place does not tell which of the two lists
            // its video came from.
            for (const char *role : {"episodes", "extras"}) {
                for (const Json &video : member(season, role)) {
                    const std::string id = text(video, "id");
                    m_videos[id] = Place{&series, &season, &video};
                    m_alyIds[alyIdOf(id)] = id;
                    // For a plain programme video this is the shared null value, so the video gets
                    // no knowledge or resource entries.
                    const Json &knowledge = member(video, "knowledge");
                    if (!knowledge.is_object())
                        continue;
                    m_knowledgeIds[text(knowledge, "knowledgeId")] = id;
                    // The video's own id is entered before its aliases. A video "v-7" with
                    // "resIds" ["r1"] is thus found by both "v-7" and "r1"; aliases that are not
                    // strings are skipped.
                    m_resIds[id] = id;
                    for (const Json &alias : member(knowledge, "resIds"))
                        if (alias.is_string())
                            m_resIds[alias.get<std::string>()] = id;
                }
            }
        }
    }
}

// A picture named after the title, with blanks as dashes.
std::string ZlvSampleVideoTable::pictureOf(std::string title) const {
    // Works on the by-value copy, leaving the caller's title alone. "Big Bear" becomes
    // "/img/Big-Bear.jpg" on the origin; no other character is changed or escaped.
    std::replace(title.begin(), title.end(), ' ', '-');
    return m_origin + "/img/" + title + ".jpg";
}

// A missing key and a non-object both give a null value, so calls can be nested and the result
// iterated as an empty list without checks. The null is static because a reference to it is
// returned. Otherwise the reference points into `object`, which must outlive its use.
const Json &ZlvSampleVideoTable::member(const Json &object, const char *key) {
    static const Json none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

// The year comes from the season and the bundle id and programme texts from the series; three
// further values are looked for at all three levels through inherited(). A missing description
// repeats the title.
Json ZlvSampleVideoTable::programme(const std::string &id) const {
    const auto place = m_videos.find(id);
    if (place == m_videos.end())
        return nullptr;
    const Json &video = *place->second.video;
    const Json &season = *place->second.season;
    const Json &series = *place->second.series;
    const std::string title = text(video, "title");
    return Json{
        {"id", id},
        {"bundleId", text(series, "bundleId")},
        {"title", title},
        {"descript", text(video, "descript", title)},
        {"resId", "res-" + id},
        {"alyId", alyIdOf(id)},
        {"alyUrl", pictureOf(title)},
        {"enable", 1},
        {"duration", text(video, "duration", "600")},
        {"videoType", inherited(video, season, series, "videoType", "COMMON")},
        {"programIntro", text(series, "programIntro")},
        {"programTitle", text(series, "programTitle")},
        {"programCollectStatus", false},
        {"playProgressIcon", m_origin + "/img/进度.png"},
        {"year", text(season, "year")},
        {"vipVideoFreeTime", inherited(video, season, series, "vipVideoFreeTime", 0)},
        {"playNumber", inherited(video, season, series, "playNumber", 0)},
    };
}

// Expects a video with a "knowledge" object. The callers reach it through m_knowledgeIds or
// m_resIds, which the constructor fills for such videos only.
Json ZlvSampleVideoTable::knowledgeOf(const Place &place) const {
    const Json &video = *place.video;
    const Json &own = member(video, "knowledge");
    const Json record = programme(text(video, "id"));
    const std::string name = text(own, "knowledgeName", text(video, "title"));
    // The knowledge part wins whenever it has the key, even with null; otherwise the fallback
    // applies, for the play count the programme's own number.
    auto value = [&own](const char *key, Json fallback) { return own.contains(key) ? own[key] : fallback; };
    Json out = Json{
        {"knowledgeId", text(own, "knowledgeId")},
        {"knowledgeName", name},
        {"knowledgeDetail", value("knowledgeDetail", record["programIntro"])},
        {"playNum", value("playNum", record["playNumber"])},
        {"needPay", value("needPay", 0)},
        {"goodsId", value("goodsId", nullptr)},
        {"alreadyBuy", false},
        {"knowledgeType", value("knowledgeType", 1)},
    };
    // This key is left out altogether when the table lacks it, unlike "goodsId" and "freeScope",
    // which are then sent as null.
    if (own.contains("merGoodsOfKnowledge"))
        out["merGoodsOfKnowledge"] = own["merGoodsOfKnowledge"];
    out["knowledgeCollectStatus"] = false;
    out["bundleId"] = record["bundleId"];
    // The cover follows the knowledge name, which may differ from the video's title, whereas the
    // ids below still point to the video.
    out["coverUrl"] = pictureOf(name);
    out["alyId"] = record["alyId"];
    out["itemId"] = record["id"];
    out["freeScope"] = value("freeScope", nullptr);
    out["title"] = name;
    return out;
}

// at() cannot throw here: each video id stored in m_knowledgeIds was entered in m_videos just
// before. The same holds for m_resIds in knowledgeByResId().
Json ZlvSampleVideoTable::knowledge(const std::string &knowledgeId) const {
    const auto id = m_knowledgeIds.find(knowledgeId);
    return id == m_knowledgeIds.end() ? Json() : knowledgeOf(m_videos.at(id->second));
}

Json ZlvSampleVideoTable::knowledgeByResId(const std::string &resId) const {
    const auto id = m_resIds.find(resId);
    return id == m_resIds.end() ? Json() : knowledgeOf(m_videos.at(id->second));
}

// The result points into m_table and lives as long as this object. If two seasons carry the same
// year, the first is taken.
const Json *ZlvSampleVideoTable::seasonOf(const std::string &bundleId, const std::string &year) const {
    const auto series = m_series.find(bundleId);
    if (series == m_series.end())
        return nullptr;
    for (const Json &season : member(*series->second, "seasons"))
        if (text(season, "year") == year)
            return &season;
    return nullptr;
}

// Keeps the table's order and length: a video without a text id still takes a place, as an empty
// string. A null list gives no ids.
ZlvSampleVideoTable::Ids ZlvSampleVideoTable::idsOf(const Json &videos) {
    Ids ids;
    for (const Json &video : videos)
        ids.push_back(text(video, "id"));
    return ids;
}

// An unknown series, an unknown year and a season without episodes all give the same empty list.
ZlvSampleVideoTable::Ids ZlvSampleVideoTable::episodes(const std::string &bundleId,
                                                       const std::string &year) const {
    const Json *season = seasonOf(bundleId, year);
    return season ? idsOf(member(*season, "episodes")) : Ids();
}

ZlvSampleVideoTable::Ids ZlvSampleVideoTable::extras(const std::string &bundleId,
                                                     const std::string &year) const {
    const Json *season = seasonOf(bundleId, year);
    return season ? idsOf(member(*season, "extras")) : Ids();
}

ZlvSampleVideoTable::Ids ZlvSampleVideoTable::allEpisodes(const std::string &bundleId) const {
    Ids ids;
    const auto series = m_series.find(bundleId);
    if (series == m_series.end())
        return ids;
    for (const Json &season : member(*series->second, "seasons")) {
        // Seasons are joined in table order and extras are left out: seasons holding [a, b] and
        // [c] give a, b, c.
        const Ids own = idsOf(member(season, "episodes"));
        ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
}

// `title` must hold a string, since get<std::string>() throws on other types. It sets both the
// shown title and the picture, while the subtitle stays the series title. The kind fields are
// those of a programme; knowledgeRecommend() overwrites them for knowledge entries.
Json ZlvSampleVideoTable::recommendation(const Place &place, const char *topic, const Json &title) const {
    const Json record = programme(text(*place.video, "id"));
    return Json{
        {"topicTitle", topic},
        {"coverUrl", pictureOf(title.get<std::string>())},
        {"itemId", record["id"]},
        {"bundleId", record["bundleId"]},
        {"alyId", record["alyId"]},
        {"title", title},
        {"year", record["year"]},
        {"businessKey", "PROGRAM"},
        {"type", 0},
        {"subTitle", record["programTitle"]},
        {"duration", record["duration"]},
    };
}

Json ZlvSampleVideoTable::formerSeasons(const std::string &bundleId) const {
    Json entries = Json::array();
    const auto series = m_series.find(bundleId);
    if (series == m_series.end())
        return entries;
    const Json &seasons = member(*series->second, "seasons");
    // Skips index 0, so the table must list the newest season first: 2024, 2023, 2022 gives
    // entries for 2023 and 2022. A series with one season or none gives an empty array.
    for (std::size_t at = 1; at < seasons.size(); ++at) {
        // A season without episodes has nothing to open, and first[0] must not be read on an empty
        // list.
        const Json &first = member(seasons[at], "episodes");
        if (first.empty())
            continue;
        // The entry opens the season's first episode but is titled after the season: "Show" and
        // "2023" give "Show 2023", with the picture "Show-2023.jpg".
        const Place &place = m_videos.at(text(first[0], "id"));
        entries.push_back(recommendation(
            place, "往季", text(*series->second, "programTitle") + ' ' + text(seasons[at], "year")));
    }
    return entries;
}

ZlvSampleVideoTable::Ids ZlvSampleVideoTable::watchEveryDay(const std::string &id) const {
    const Json &lists = member(m_table, "watchEveryDay");
    const Json &own = member(lists, id.c_str());
    Ids ids;
    // The list under "*" is used only if the video has no array of its own, so an empty own array
    // means no entries at all. Ids are passed on without checking that the table has them.
    for (const Json &entry : own.is_array() ? own : member(lists, "*"))
        if (entry.is_string())
            ids.push_back(entry.get<std::string>());
    return ids;
}

Json ZlvSampleVideoTable::knowledgeRecommend() const {
    Json entries = Json::array();
    for (const Json &entry : member(m_table, "knowledgeRecommend")) {
        const std::string knowledgeId = text(entry, "knowledgeId");
        // An entry without a knowledge id names a programme video by "id" and is titled after its
        // series. Entries whose id is not indexed are dropped, in this branch and below.
        if (knowledgeId.empty()) {
            const auto place = m_videos.find(text(entry, "id"));
            if (place != m_videos.end())
                entries.push_back(
                    recommendation(place->second, "推荐", member(*place->second.series, "programTitle")));
            continue;
        }
        const auto id = m_knowledgeIds.find(knowledgeId);
        if (id == m_knowledgeIds.end())
            continue;
        // A knowledge entry is opened by its knowledge id.
        const Place &place = m_videos.at(id->second);
        // The title is a reference into the temporary record from knowledgeOf(), valid until this
        // statement ends; recommendation() copies it before then.
        Json out = recommendation(place, "推荐", knowledgeOf(place)["title"]);
        out["itemId"] = knowledgeId;
        out["businessKey"] = "KNOWLEDGE";
        out["type"] = 1;
        entries.push_back(std::move(out));
    }
    return entries;
}

// `position` counts from 1 and fills both "markSort" and "episode". The creation time is derived
// from the season alone: "2023" gives "2023-03-01 10:00:00".
Json ZlvSampleVideoTable::searchVideo(const Place &place, int position) const {
    const Json &video = *place.video;
    const std::string title = text(video, "title");
    const std::string year = text(*place.season, "year");
    return Json{
        {"itemId", text(video, "id")},
        {"title", title},
        {"descript", text(video, "descript", title)},
        {"alyUrl", pictureOf(title)},
        {"alyId", alyIdOf(text(video, "id"))},
        {"createTime", year + "-03-01 10:00:00"},
        {"markSort", position},
        {"episode", position},
        {"duration", text(video, "duration", "600")},
        {"year", year},
        {"videoType", inherited(video, *place.season, *place.series, "videoType", "COMMON")},
        {"skipType", member(video, "knowledge").is_object() ? kKnowledgeSkipType : kProgrammeSkipType},
    };
}

// Episodes form groups season by season, while the extras of all seasons are gathered into one
// group added last.
Json ZlvSampleVideoTable::searchProgramme(const Json &series) const {
    const Json &seasons = member(series, "seasons");
    Json groups = Json::array();
    Json extras = Json::array();
    // Dropping empty groups here keeps "markSort" without gaps: if the first season has no
    // episodes, the second season's group gets 1.
    auto addGroup = [&groups](std::string name, Json videos) {
        if (videos.empty())
            return;
        const int sort = int(groups.size()) + 1;
        groups.push_back(
            Json{{"groupName", std::move(name)}, {"markSort", sort}, {"videos", std::move(videos)}});
    };
    for (const Json &season : seasons) {
        Json episodes = Json::array();
        for (const Json &video : member(season, "episodes")) {
            const Place &place = m_videos.at(text(video, "id"));
            episodes.push_back(searchVideo(place, int(episodes.size()) + 1));
        }
        // Numbering runs on across seasons: after two extras in one season, the next season's
        // first extra gets position 3.
        for (const Json &video : member(season, "extras"))
            extras.push_back(searchVideo(m_videos.at(text(video, "id")), int(extras.size()) + 1));
        // Counted before the call because its arguments may be evaluated in any order, and
        // `episodes` is moved from in one of them. In a single season, 12 episodes give "1-12集"; a
        // count of 0 gives a name that addGroup() discards with its empty list.
        const std::size_t count = episodes.size();
        // A series of several seasons groups by season; one season by its episode numbers.
        addGroup(seasons.size() > 1 ? text(season, "year") + "年"
                 : count == 1       ? std::string("第1集")
                                    : "1-" + std::to_string(count) + "集",
                 std::move(episodes));
    }
    addGroup("花絮", std::move(extras));
    // Opened at its first episode, in that episode's kind.
    const Json first = groups.empty() ? Json::object() : groups[0]["videos"][0];
    const std::string title = text(series, "programTitle");
    // `first` is a copy, so moving `groups` into the record does not disturb it. A series with
    // extras only opens at its first extra; one with no videos falls back to the programme kind
    // and an empty item id.
    return Json{
        {"programName", title},
        {"title", title},
        {"description", text(series, "programIntro")},
        {"imageUrl", pictureOf(title)},
        {"groups", std::move(groups)},
        {"type", "program"},
        {"skipType", text(first, "skipType", kProgrammeSkipType)},
        {"itemId", text(first, "itemId")},
    };
}

Json ZlvSampleVideoTable::searchAnswer(const Ids &bundleIds, const Ids &videoIds) const {
    Json programs = Json::array();
    for (const std::string &bundleId : bundleIds) {
        const auto series = m_series.find(bundleId);
        if (series != m_series.end())
            programs.push_back(searchProgramme(*series->second));
    }
    Json videos = Json::array();
    // Videos listed on their own have no place in a group, so each gets position 1. Repeated ids
    // are kept as repeated entries.
    for (const std::string &id : videoIds) {
        const auto place = m_videos.find(id);
        if (place != m_videos.end())
            videos.push_back(searchVideo(place->second, 1));
    }
    // Both sizes are read before the arrays are moved into the answer. "totalCount" covers the
    // programmes only: 2 programmes and 3 videos give 2 and 3, not 5.
    const int programCount = int(programs.size());
    const int videoCount = int(videos.size());
    return Json{{"totalCount", programCount},
                {"videoCount", videoCount},
                {"programs", std::move(programs)},
                {"videos", std::move(videos)}};
}

Json ZlvSampleVideoTable::search(const std::string &wanted) const {
    const std::string query = lowered(trimmed(wanted));
    Ids bundleIds;
    Ids videoIds;
    // Without this test an empty query would match everything, because find() locates an empty
    // string in any title.
    if (!query.empty()) {
        const auto holds = [&query](const std::string &title) {
            return lowered(title).find(query) != std::string::npos;
        };
        for (const Json &series : member(m_table, "series")) {
            // A series matched by its title already brings its episodes and extras as groups, so
            // its videos are not also listed singly.
            if (holds(text(series, "programTitle"))) {
                bundleIds.push_back(text(series, "bundleId"));
                continue;
            }
            for (const Json &season : member(series, "seasons"))
                for (const char *role : {"episodes", "extras"})
                    for (const Json &video : member(season, role))
                        if (holds(text(video, "title")))
                            videoIds.push_back(text(video, "id"));
        }
    }
    return searchAnswer(bundleIds, videoIds);
}

// An unknown video and a value that is not a string both give the empty kind. A video can
// therefore leave its series' "ts" by setting "hls" to null.
std::string ZlvSampleVideoTable::streamOf(const std::string &id) const {
    const auto place = m_videos.find(id);
    if (place == m_videos.end())
        return {};
    const Json kind =
        inherited(*place->second.video, *place->second.season, *place->second.series, "hls", "");
    return kind.is_string() ? kind.get<std::string>() : std::string();
}

// Goes through the map because the text cannot be turned back: the prefix dropped by alyIdOf() may
// or may not have been there.
std::string ZlvSampleVideoTable::idOfAlyId(const std::string &alyId) const {
    const auto id = m_alyIds.find(alyId);
    return id == m_alyIds.end() ? std::string() : id->second;
}

// The id is wrapped as a JSON string to compare with the list's elements. A region without a list
// gives an empty range, so nothing is refused there.
bool ZlvSampleVideoTable::isRefused(const std::string &id, const std::string &region) const {
    const Json &refused = member(member(m_table, "regionRefused"), region.c_str());
    return std::find(refused.begin(), refused.end(), Json(id)) != refused.end();
}

// Type and id are compared as one string, so the key must be spelt exactly as in the table.
bool ZlvSampleVideoTable::initiallyCollected(const std::string &key) const {
    const Json &collected = member(m_table, "collected");
    return std::find(collected.begin(), collected.end(), Json(key)) != collected.end();
}
