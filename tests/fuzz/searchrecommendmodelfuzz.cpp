#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/search/model/zlvsearchrecommendmodel.h"
#include "app/pages/search/viewmodel/searchgridviewviewmodel.h"
#include "platform/services/zlvjsontext.h"

#include <QString>
#include <string_view>

// The recommendation answer: the input as the whole answer and as the "data" text inside it.
ZLV_FUZZ_TARGET(search_recommend_model) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (const auto records =
            ZlvSearchRecommendModel::listFromDataText(QString::fromUtf8(bytes.data(), qsizetype(size)))) {
        for (const ZlvSearchRecommendModel &record : *records)
            (void)record.toJson().dump(-1, ' ', false, ZlvJson::error_handler_t::replace);
    }
    if (const std::optional<ZlvJson> json = ZlvJsonText::parse(bytes))
        (void)SearchGridViewViewModel::recommendationsOf(*json);
}
