/*
 * Reads a search result from the input in two ways, then builds a card for each program found and
 * presses its buttons.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"
#include "app/pages/search/viewmodel/zlvsearchviewmodel.h"
#include "platform/services/zlvjsontext.h"

#include <QString>
#include <string_view>

// The search answer: the input as the whole answer and as the "data" text inside it.
ZLV_FUZZ_TARGET(search_model) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::optional<SearchModel> result =
        SearchModel::fromDataText(QString::fromUtf8(bytes.data(), qsizetype(size)));
    if (const std::optional<ZlvJson> json = ZlvJsonText::parse(bytes)) {
        // A result read from the whole answer replaces the earlier one; when this read fails, the
        // earlier one stays.
        if (std::optional<SearchModel> inAnswer = ZLVSearchViewModel::resultOf(*json))
            result = std::move(inAnswer);
    }
    if (!result)
        return;
    (void)result->toJson().dump(-1, ' ', false, ZlvJson::error_handler_t::replace);
    for (const Program &program : result->programs) {
        ZLVSearchProgramViewModel card(program);
        card.clickExpandButton();
        // Three groups give index 2, but none give -1, so the handler must cope with an index
        // outside the list.
        card.clickGroupButton(int(program.groups.size()) - 1);
    }
}
