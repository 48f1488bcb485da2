/*
 * Tries one JSON value as five record types in turn. zlvFuzzRecord prints each record that reads
 * and, for an array, tries the elements too, so a refusal by one type never keeps the input from
 * the next.
 */
#include "tests/fuzz/zlvfuzztarget.h"

#include "network/user_infos/privilegelist.h"
#include "network/user_infos/welfareprivilegelistelement.h"
#include "network/user_infos/zlvquerymesuserinfomodel.h"
#include "network/user_infos/zlvqueryvipinfomodel.h"
#include "network/user_infos/zlvuserinfomodel.h"
#include "tests/fuzz/zlvfuzzjson.h"

// The login record and the user, VIP and privilege records of the session.
ZLV_FUZZ_TARGET(user_records) {
    const auto json = zlvFuzzJson(data, size);
    if (!json)
        return;
    zlvFuzzRecord<ZLVUserInfoModel>(*json);
    zlvFuzzRecord<ZlvQueryMesUserInfoModel>(*json);
    zlvFuzzRecord<ZlvQueryVipInfoModel>(*json);
    zlvFuzzRecord<PrivilegeList>(*json);
    zlvFuzzRecord<WelfarePrivilegeListElement>(*json);
}
