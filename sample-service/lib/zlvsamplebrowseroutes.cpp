/*
 * Builds album cards from the catalogue and serves them filtered, sorted and paged. Each card
 * request expands the albums into one card per season through cardsOf, drops those that matches
 * refuses, sorts the rest and cuts a page, in that order, so offsets count matching cards only.
 * The card list belongs to one request and is not shared with the next. The other two routes pass
 * their data on without changing its content.
 */
#include "sample-service/lib/zlvsamplebrowseroutes.h"
#include "platform/core/zlvjson.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// Writes one line without indentation and leaves non-ASCII text as UTF-8. Invalid UTF-8 becomes
// the replacement character; the default handler would throw.
std::string compact(const Json &value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A missing key or a value that is not a string gives an empty text, where Json::value would throw
// on a wrong type.
QString textOf(const Json &object, const char *key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Every season of every album as the client reads a card, with the keys the filter works on
// (labels, playCount, createTime) beside it.
struct Card {
    QStringList labels;
    std::int64_t playCount = 0;
    // ISO text, so comparing strings compares dates. It is empty when the album's date does not
    // parse, which puts the card last among the newest.
    QString createTime;
    Json json;
};

// Cards come out in album order, first season first, and the later stable sort keeps that order
// among equals. A catalogue without an "albums" array gives no cards.
std::vector<Card> cardsOf(const Json &catalogue, const QString &origin) {
    std::vector<Card> cards;
    if (!catalogue.is_object() || !catalogue.contains("albums") || !catalogue["albums"].is_array())
        return cards;
    // At least one season, so a zero or negative count still leaves each album one card.
    const int seasons = std::max(1, catalogue.value("seasons", 1));
    for (const Json &album : catalogue["albums"]) {
        if (!album.is_object())
            continue;
        QStringList labels;
        for (const Json &label : album.value("labels", Json::array()))
            if (label.is_string())
                labels << QString::fromStdString(label.get<std::string>());
        const QString title = textOf(album, "title");
        // The season is added to this number: "1000" becomes 1001 for season 1 and 1002 for season
        // 2. Album ids must therefore lie further apart than the number of seasons, or two cards
        // share an address.
        const qlonglong videoId = textOf(album, "videoId").toLongLong();
        for (int season = 1; season <= seasons; ++season) {
            const QString name =
                season == 1 ? title : QString(title + u" 第"_s + QString::number(season) + u'季');
            Card card;
            card.labels = labels;
            // Integer division ranks later seasons lower: 900 plays give 900, 450 and 300.
            card.playCount = album.value("playCount", std::int64_t(0)) / season;
            // Later seasons came out earlier in this catalogue: one month apart.
            card.createTime = QDate::fromString(textOf(album, "createTime"), Qt::ISODate)
                                  .addMonths(1 - season)
                                  .toString(Qt::ISODate);
            const QString subscript = season == 1 ? textOf(album, "subscript") : QString();
            card.json = Json{
                {"title", name.toStdString()},
                {"subTitle", textOf(album, "subTitle").toStdString()},
                {"titleColor", "#333333"},
                {"subTitleColor", "#999999"},
                {"bgColor", "#FFFFFF"},
                {"image", QString(origin + u"/img/"_s + name + u".jpg"_s).toStdString()},
                {"video", ""},
                {"subscript", subscript.toStdString()},
                {"subscriptColor", (season == 1 ? textOf(album, "subscriptColor") : QString()).toStdString()},
                {"eventType", "video"},
                {"eventTarget",
                 QString(u"zlv://orvex/tv/tvPlayer?videoId="_s + QString::number(videoId + season))
                     .toStdString()},
            };
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

// Pieces are compared exactly, without trimming. An empty label has no pieces and so matches every
// card.
bool matches(const Card &card, const QString &label) {
    for (const QString &piece : label.split(u',', Qt::SkipEmptyParts)) {
        if (piece == u"all"_s || piece == u"全部"_s)
            continue;
        if (!card.labels.contains(piece))
            return false;
    }
    return true;
}

} // namespace

void ZlvSampleBrowseRoutes::registerOn(ZlvSampleService &service) {
    service.addPlainRoute(u"GET"_s, u"/api/v1/video/labels"_s, [&service](const ZlvSampleRequest &) {
        return ZlvSampleReply::json(service.data(u"filter-labels"_s));
    });

    service.addPlainRoute(
        u"GET"_s, u"/api/v1/layout/albumcards/bylabel"_s, [&service](const ZlvSampleRequest &request) {
            std::vector<Card> cards = cardsOf(service.data(u"filter-albumcards"_s), service.origin());
            const QString label = request.queryValue(u"label"_s);
            std::erase_if(cards, [&label](const Card &card) { return !matches(card, label); });
            const bool newest = request.queryValue(u"order"_s) == u"createTime"_s;
            // Both comparisons are strict, as the sort requires. Ties keep catalogue order, so
            // successive pages neither repeat nor skip a card while the data stays the same.
            std::stable_sort(cards.begin(), cards.end(), [newest](const Card &a, const Card &b) {
                return newest ? a.createTime > b.createTime : a.playCount > b.playCount;
            });
            // A missing or malformed number reads as 0, so a request without "pagesize" gets an
            // empty array. With 45 cards, offset 40 and size 20 give cards 40 to 44.
            const qsizetype size = std::clamp(request.queryValue(u"pagesize"_s).toLongLong(), 0LL, 200LL);
            const qsizetype offset = std::max(request.queryValue(u"offset"_s).toLongLong(), 0LL);
            Json page = Json::array();
            for (qsizetype at = offset; at < qsizetype(cards.size()) && at < offset + size; ++at)
                page.push_back(cards[std::size_t(at)].json);
            return ZlvSampleReply::json(page);
        });

    service.addFirstBaseRoute(u"/search/global/recommend"_s, [&service](const ZlvSampleRequest &) {
        // The data travels as a string inside the object, so the client has to parse it a second
        // time.
        return Json{{"data", compact(service.data(u"search-recommend"_s))}};
    });
}
