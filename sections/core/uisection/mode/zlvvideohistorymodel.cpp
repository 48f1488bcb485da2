/*
 * Reads and writes one watch-history entry. Reading applies a rule per key and gives up the whole
 * entry if the reader reports a failure. Writing is not an exact mirror: the creation time shrinks
 * to its date, so the time of day is lost in a round trip.
 */
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

#include <cstdlib>

using W = ZlvJsonWriter;

namespace {
// The year padded to four digits (999 -> "0999"); a year before 1 keeps its sign in front.
QString dateText(const QDate &date) {
    // The sign is taken off before padding, since padding "-44" directly would give "0-44"; here
    // the year -44 becomes "-0044".
    const int year = date.year();
    const QString digits = QString::number(std::abs(year)).rightJustified(4, QLatin1Char('0'));
    return (year < 0 ? QStringLiteral("-") : QString()) % digits % QLatin1Char('-') %
           QString::number(date.month()).rightJustified(2, QLatin1Char('0')) % QLatin1Char('-') %
           QString::number(date.day()).rightJustified(2, QLatin1Char('0'));
}

// The zone decides the day: 23:30 on 5 April in universal time is already 6 April at UTC+8, so a
// value marked utc must not be turned into local time before its date is taken.
QDate heldDate(const ZlvDateTime &value) {
    return (value.utc ? value.dateTime.toUTC() : value.dateTime.toLocalTime()).date();
}
} // namespace

std::optional<ZlvVideoHistoryModel> ZlvVideoHistoryModel::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvVideoHistoryModel r;
    ZlvJsonReader in(json);
    in.text("resId", r.resId, text);
    in.text("videoId", r.videoId, text);
    in.text("bundleId", r.bundleId, text);
    in.text("title", r.title, text);
    in.text("descript", r.descript, text);
    in.text("alyUrl", r.alyUrl, text);
    in.text("alyId", r.alyId, text);
    in.date("createTime", r.createTime, zlvRequired<ZlvDateTime>());
    in.integer("markSort", r.markSort, integer);
    // Unlike the other texts, this one falls back to an empty text instead of failing the entry.
    in.text("type", r.type, zlvOr(QString()));
    in.anyAsIs("playTime", r.playTime);
    in.anyAsIs("lastPlayTime", r.lastPlayTime);
    in.integer("recommendStatus", r.recommendStatus, integer);
    in.integer("bundleType", r.bundleType, integer);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvVideoHistoryModel::toJson() const {
    return ZlvJson{
        {"resId", W::text(resId)},
        {"videoId", W::text(videoId)},
        {"bundleId", W::text(bundleId)},
        {"title", W::text(title)},
        {"descript", W::text(descript)},
        {"alyUrl", W::text(alyUrl)},
        {"alyId", W::text(alyId)},
        {"createTime", W::text(dateText(heldDate(createTime)))},
        {"markSort", markSort},
        {"type", W::text(type)},
        {"playTime", playTime},
        {"lastPlayTime", lastPlayTime},
        {"recommendStatus", recommendStatus},
        {"bundleType", bundleType},
    };
}
