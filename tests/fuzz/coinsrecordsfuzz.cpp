#include "tests/fuzz/zlvfuzztarget.h"

#include "account/mine/model/zlvzelvocoinsbgmodel.h"
#include "account/mine/model/zlvzelvocoinscountmodel.h"
#include "account/mine/model/zlvzelvocoinsdetaillistmodel.h"
#include "account/mine/model/zlvzelvocoinssigninmodel.h"
#include "account/mine/model/zlvzelvocoinstasklistmodel.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// Every coins record reader over the same input, and over each element when it is a list (the
// answers of the sign-in, task and record lists); a record that reads must write back.
ZLV_FUZZ_TARGET(coins_records) {
    const auto parsed = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!parsed)
        return;
    const auto readAll = [](const ZlvJson &value) {
        if (auto r = ZlvZelvoCoinsbgModel::fromJson(value))
            (void)r->toJson();
        if (auto r = ZlvZelvoCoinsCountModel::fromJson(value))
            (void)r->toJson();
        if (auto r = ZlvZelvoCoinsTaskListModel::fromJson(value))
            (void)r->toJson();
        if (auto r = ZlvZelvoCoinsSigninModel::fromJson(value))
            (void)r->toJson();
        if (auto r = ZlvZelvoCoinsDetailListModel::fromJson(value))
            (void)r->toJson();
    };
    readAll(*parsed);
    if (parsed->is_array())
        for (const auto &element : *parsed)
            readAll(element);
}
