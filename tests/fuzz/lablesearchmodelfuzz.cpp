#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/filterpage/model/videoitem.h"
#include "app/pages/filterpage/model/zlvlablesearchmodel.h"
#include "platform/json/zlvrecordlist.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// One page of album cards, read and turned into the grid's cards (badge colours included).
ZLV_FUZZ_TARGET(lable_search_model) {
    const std::optional<ZlvJson> json =
        ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    const auto cards = zlvReadRecordList<ZlvLableSearchModel>(*json);
    if (!cards)
        return;
    for (const ZlvLableSearchModel &card : *cards) {
        (void)VideoItem::fromModel(card);
        (void)card.toJson().dump();
    }
}
