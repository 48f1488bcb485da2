/*
 * Converts one task of the coins task centre between JSON and its struct, all or nothing.
 */
#include "account/mine/model/zlvzelvocoinstasklistmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

using W = ZlvJsonWriter;

std::optional<ZlvZelvoCoinsTaskListModel> ZlvZelvoCoinsTaskListModel::fromJson(const ZlvJson &json) {
    // Shared by the texts that must be present; subTitle has its own rule below.
    const auto text = zlvRequired<QString>();
    ZlvZelvoCoinsTaskListModel r;
    ZlvJsonReader in(json);
    in.text("name", r.name, text);
    in.text("typeImage", r.typeImage, text);
    in.integer("rewardCoinAmount", r.rewardCoinAmount, zlvRequired<std::int64_t>());
    in.flag("isCompleted", r.isCompleted, zlvRequired<bool>());
    in.text("image", r.image, text);
    in.text("uri", r.uri, text);
    in.text("title", r.title, text);
    // A task without a subtitle is kept with "", while one without a title is refused.
    in.text("subTitle", r.subTitle, zlvOr(QString()));
    if (!in.ok())
        return std::nullopt;
    return r;
}

// The reward and the flag are written as a JSON number and boolean, the kinds fromJson() reads
// them as; the texts go through the writer.
ZlvJson ZlvZelvoCoinsTaskListModel::toJson() const {
    return ZlvJson{
        {"name", W::text(name)},
        {"typeImage", W::text(typeImage)},
        {"rewardCoinAmount", rewardCoinAmount},
        {"isCompleted", isCompleted},
        {"image", W::text(image)},
        {"uri", W::text(uri)},
        {"title", W::text(title)},
        {"subTitle", W::text(subTitle)},
    };
}
