#include "sample-service/lib/zlvsamplevideotable.h"

#include <algorithm>

namespace {
using Json = ZlvJson;

std::string text(const Json &object, const char *key, const std::string &fallback = {}) {
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The video's own value of `key`, else its season's, else its series', else `fallback`.
Json inherited(const Json &video, const Json &season, const Json &series, const char *key, Json fallback) {
    for (const Json *level : {&video, &season, &series}) {
        if (level->is_object() && level->contains(key))
            return (*level)[key];
    }
    return fallback;
}

// "aly-" and the id without its "v-": the video-cloud id the clarity list and progress records use.
std::string alyIdOf(const std::string &id) {
    return "aly-" + (id.rfind("v-", 0) == 0 ? id.substr(2) : id);
}

} // namespace

ZlvSampleVideoTable::ZlvSampleVideoTable(const Json &table, std::string origin)
    : m_table(table)
    , m_origin(std::move(origin)) {
    for (const Json &series : member(m_table, "series")) {
        m_series[text(series, "bundleId")] = &series;
        for (const Json &season : member(series, "seasons")) {
            for (const char *role : {"episodes", "extras"}) {
                for (const Json &video : member(season, role)) {
                    const std::string id = text(video, "id");
                    m_videos[id] = Place{&series, &season, &video};
                    const Json &knowledge = member(video, "knowledge");
                    if (!knowledge.is_object())
                        continue;
                    m_knowledgeIds[text(knowledge, "knowledgeId")] = id;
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
    std::replace(title.begin(), title.end(), ' ', '-');
    return m_origin + "/img/" + title + ".jpg";
}

const Json &ZlvSampleVideoTable::member(const Json &object, const char *key) {
    static const Json none;
    if (!object.is_object())
        return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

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

Json ZlvSampleVideoTable::knowledgeOf(const Place &place) const {
    const Json &video = *place.video;
    const Json &own = member(video, "knowledge");
    const Json record = programme(text(video, "id"));
    const std::string name = text(own, "knowledgeName", text(video, "title"));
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
    if (own.contains("merGoodsOfKnowledge"))
        out["merGoodsOfKnowledge"] = own["merGoodsOfKnowledge"];
    out["knowledgeCollectStatus"] = false;
    out["bundleId"] = record["bundleId"];
    out["coverUrl"] = pictureOf(name);
    out["alyId"] = record["alyId"];
    out["itemId"] = record["id"];
    out["freeScope"] = value("freeScope", nullptr);
    out["title"] = name;
    return out;
}

Json ZlvSampleVideoTable::knowledge(const std::string &knowledgeId) const {
    const auto id = m_knowledgeIds.find(knowledgeId);
    return id == m_knowledgeIds.end() ? Json() : knowledgeOf(m_videos.at(id->second));
}

Json ZlvSampleVideoTable::knowledgeByResId(const std::string &resId) const {
    const auto id = m_resIds.find(resId);
    return id == m_resIds.end() ? Json() : knowledgeOf(m_videos.at(id->second));
}

const Json *ZlvSampleVideoTable::seasonOf(const std::string &bundleId, const std::string &year) const {
    const auto series = m_series.find(bundleId);
    if (series == m_series.end())
        return nullptr;
    for (const Json &season : member(*series->second, "seasons"))
        if (text(season, "year") == year)
            return &season;
    return nullptr;
}

ZlvSampleVideoTable::Ids ZlvSampleVideoTable::idsOf(const Json &videos) {
    Ids ids;
    for (const Json &video : videos)
        ids.push_back(text(video, "id"));
    return ids;
}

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
        const Ids own = idsOf(member(season, "episodes"));
        ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
}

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
    for (std::size_t at = 1; at < seasons.size(); ++at) {
        const Json &first = member(seasons[at], "episodes");
        if (first.empty())
            continue;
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
    for (const Json &entry : own.is_array() ? own : member(lists, "*"))
        if (entry.is_string())
            ids.push_back(entry.get<std::string>());
    return ids;
}

Json ZlvSampleVideoTable::knowledgeRecommend() const {
    Json entries = Json::array();
    for (const Json &entry : member(m_table, "knowledgeRecommend")) {
        const std::string knowledgeId = text(entry, "knowledgeId");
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
        Json out = recommendation(place, "推荐", knowledgeOf(place)["title"]);
        out["itemId"] = knowledgeId;
        out["businessKey"] = "KNOWLEDGE";
        out["type"] = 1;
        entries.push_back(std::move(out));
    }
    return entries;
}

bool ZlvSampleVideoTable::isRefused(const std::string &id, const std::string &region) const {
    const Json &refused = member(member(m_table, "regionRefused"), region.c_str());
    return std::find(refused.begin(), refused.end(), Json(id)) != refused.end();
}

bool ZlvSampleVideoTable::initiallyCollected(const std::string &key) const {
    const Json &collected = member(m_table, "collected");
    return std::find(collected.begin(), collected.end(), Json(key)) != collected.end();
}
