/*
 * Converts one sign-in day between JSON and its struct, refusing a day that lacks its reward,
 * weekday or completed flag.
 */
#include "account/mine/model/zlvzelvocoinssigninmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvZelvoCoinsSigninModel> ZlvZelvoCoinsSigninModel::fromJson(const ZlvJson &json) {
    ZlvZelvoCoinsSigninModel r;
    ZlvJsonReader in(json);
    in.integer("rewardCoinAmount", r.rewardCoinAmount, zlvRequired<std::int64_t>());
    in.text("weekday", r.weekday, zlvRequired<QString>());
    in.flag("isCompleted", r.isCompleted, zlvRequired<bool>());
    // A missing date becomes an empty text and the day is still kept, so users of the date must
    // expect "".
    in.text("date", r.date, zlvOr(QString()));
    // Returning nothing here keeps a default reward of 0 or an unset flag from passing as real
    // data.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvZelvoCoinsSigninModel::toJson() const {
    return ZlvJson{
        {"rewardCoinAmount", rewardCoinAmount},
        {"weekday", W::text(weekday)},
        {"isCompleted", isCompleted},
        {"date", W::text(date)},
    };
}
