/*
 * Moves an organisation's introduction between JSON and its struct. fromJson fills a local record
 * key by key and returns it only if the reader still reports ok after the last key, so callers get
 * a complete record or nullopt, never a partly filled one. toJson writes the same twenty keys
 * back.
 */
#include "app/pages/art/model/zlvartintroducemodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

std::optional<ZlvArtIntroduceModel> ZlvArtIntroduceModel::fromJson(const ZlvJson &json) {
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtIntroduceModel r;
    ZlvJsonReader in(json);
    in.integer("orgId", r.orgId, integer);
    in.text("orgName", r.orgName, text);
    in.text("orgLogo", r.orgLogo, text);
    in.text("orgIntro", r.orgIntro, text);
    in.integer("categoryFirst", r.categoryFirst, integer);
    in.integer("categorySecond", r.categorySecond, integer);
    in.text("categorySecondShortName", r.categorySecondShortName, text);
    in.text("addrProvinceCode", r.addrProvinceCode, text);
    in.text("addrProvince", r.addrProvince, text);
    in.text("addrCityCode", r.addrCityCode, text);
    in.text("addrCity", r.addrCity, text);
    in.text("addrCountyCode", r.addrCountyCode, text);
    in.text("addrCounty", r.addrCounty, text);
    in.text("addrDetail", r.addrDetail, text);
    in.text("environmentPics", r.environmentPics, text);
    // Kept as raw JSON with no type asked for, and toJson hands it back unchanged; the same holds
    // for environmentVideosList.
    in.anyAsIs("environmentVideos", r.environmentVideos);
    in.decimal("addrLng", r.addrLng, zlvRequired<double>());
    in.decimal("addrLat", r.addrLat, zlvRequired<double>());
    // The pictures have two keys: environmentPics above is one text, this one a list with an entry
    // per picture. They are stored apart, and neither is derived from the other.
    in.textList("environmentPicsList", r.environmentPicsList, true);
    in.anyAsIs("environmentVideosList", r.environmentVideosList);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtIntroduceModel::toJson() const {
    using W = ZlvJsonWriter;
    // Begun as an array because a plain ZlvJson is null: an organisation without pictures would
    // otherwise be written as null, which fromJson, needing a list here, refuses.
    ZlvJson pictures = ZlvJson::array();
    for (const QString &picture : environmentPicsList)
        pictures.push_back(W::text(picture));
    return ZlvJson{
        {"orgId", orgId},
        {"orgName", W::text(orgName)},
        {"orgLogo", W::text(orgLogo)},
        {"orgIntro", W::text(orgIntro)},
        {"categoryFirst", categoryFirst},
        {"categorySecond", categorySecond},
        {"categorySecondShortName", W::text(categorySecondShortName)},
        {"addrProvinceCode", W::text(addrProvinceCode)},
        {"addrProvince", W::text(addrProvince)},
        {"addrCityCode", W::text(addrCityCode)},
        {"addrCity", W::text(addrCity)},
        {"addrCountyCode", W::text(addrCountyCode)},
        {"addrCounty", W::text(addrCounty)},
        {"addrDetail", W::text(addrDetail)},
        {"environmentPics", W::text(environmentPics)},
        {"environmentVideos", environmentVideos},
        {"addrLng", addrLng},
        {"addrLat", addrLat},
        {"environmentPicsList", std::move(pictures)},
        {"environmentVideosList", environmentVideosList},
    };
}
