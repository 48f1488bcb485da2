#include "tests/fuzz/zlvfuzztarget.h"

#include "app/pages/art/model/zlvartintroducemodel.h"
#include "platform/services/zlvjsontext.h"

#include <cstdlib>
#include <string_view>

// Any text: the reader yields a record or nothing, and a record it yields reads back the same from
// what its writer makes of it.
ZLV_FUZZ_TARGET(art_introduce_model) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    const auto record = ZlvArtIntroduceModel::fromJson(*json);
    if (record && ZlvArtIntroduceModel::fromJson(record->toJson()) != record)
        std::abort();
}
