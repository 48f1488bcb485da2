/*
 * Reads the input as a medal wall and feeds what the model writes back into its own reader,
 * without comparing the two.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "account/medal/model/medalmodel.h"
#include "platform/services/zlvjsontext.h"

ZLV_FUZZ_TARGET(medal_wall) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    if (const auto model = MedalModel::fromJson(*json))
        (void)MedalModel::fromJson(model->toJson());
}
