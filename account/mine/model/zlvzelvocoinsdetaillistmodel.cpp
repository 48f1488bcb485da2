/*
 * Converts one coin record between JSON and its struct, keeping the changing amount as text and
 * noting separately whether it was there.
 */
#include "account/mine/model/zlvzelvocoinsdetaillistmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvZelvoCoinsDetailListModel> ZlvZelvoCoinsDetailListModel::fromJson(const ZlvJson &json) {
    const auto integer = zlvRequired<std::int64_t>();
    ZlvZelvoCoinsDetailListModel r;
    ZlvJsonReader in(json);
    in.integer("balance", r.balance, integer);
    in.text("description", r.description, zlvRequired<QString>());
    in.integer("lastUpdatedAt", r.lastUpdatedAt, integer);
    // This key cannot be missing in a way that fails the record, unlike the four around it.
    in.textForm("variate", r.variate, QStringLiteral("null"));
    in.text("date", r.date, zlvRequired<QString>());
    if (!in.ok())
        return std::nullopt;
    // The text alone cannot tell a missing value from the string "null", so the JSON is looked at
    // again: -20 gives true, null or no key gives false.
    const auto variate = json.find("variate");
    r.hasVariate = variate != json.end() && !variate->is_null();
    return r;
}

ZlvJson ZlvZelvoCoinsDetailListModel::toJson() const {
    return ZlvJson{
        {"balance", balance},
        {"description", W::text(description)},
        {"lastUpdatedAt", lastUpdatedAt},
        {"variate", W::text(variate)},
        {"date", W::text(date)},
    };
}
