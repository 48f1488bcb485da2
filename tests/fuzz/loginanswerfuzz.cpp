#include "tests/fuzz/zlvfuzztarget.h"

#include "account/mine/model/zlvloginanswer.h"
#include "network/user_infos/zlvuserinfomodel.h"
#include "platform/services/zlvjsontext.h"

#include <string_view>

// An answer of the login endpoints, and its body as the session reads a login record.
ZLV_FUZZ_TARGET(login_answer) {
    const auto json = ZlvJsonText::parse(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!json)
        return;
    const auto answer = ZLVLoginAnswer::fromJson(*json);
    if (!answer)
        return;
    (void)answer->bodyText();
    (void)answer->babyName();
    (void)answer->isSuccessCode();
    if (answer->hasBody()) {
        if (const auto login = ZLVUserInfoModel::fromJson(answer->body))
            (void)login->toJson();
    }
}
