/*
 * Reads and writes the coin balance, filling gaps with defaults where the other coin records
 * demand their main keys.
 */
#include "account/mine/model/zlvzelvocoinscountmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvZelvoCoinsCountModel> ZlvZelvoCoinsCountModel::fromJson(const ZlvJson &json) {
    ZlvZelvoCoinsCountModel r;
    ZlvJsonReader in(json);
    // An answer holding only an amount of 5 gives 5 with three empty texts.
    in.text("name", r.name, zlvOr(QString()));
    in.integer("amount", r.amount, zlvOr<std::int64_t>(0));
    in.text("description", r.description, zlvOr(QString()));
    in.text("date", r.date, zlvOr(QString()));
    // Defaults do not remove the need to ask the reader whether it succeeded.
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvZelvoCoinsCountModel::toJson() const {
    return ZlvJson{
        {"name", W::text(name)},
        {"amount", amount},
        {"description", W::text(description)},
        {"date", W::text(date)},
    };
}
