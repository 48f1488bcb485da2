/*
 * Declares the VIP record, which owns its privilege groups and welfare entries by value. It
 * repeats several profile members, such as mesLev and babyName, but the view model does not copy
 * those from here into its own fields.
 */
#pragma once

#include "network/user_infos/privilegelist.h"
#include "network/user_infos/welfareprivilegelistelement.h"
#include "platform/core/zlvjson.h"
#include "platform/services/zlviso8601.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The VIP record of "/mes/queryMesVipInfo".
struct ZlvQueryVipInfoModel {
    ZlvJson id;
    QString userId;
    std::int64_t mesLev = 0;
    std::int64_t mesExp = 0;
    std::int64_t levMaxExp = 0;
    QString mesLevName;
    QString nextMesLevName;
    std::int64_t expDiffer = 0;
    QString babyName;
    QString userIcon;
    QString levIcon;
    std::int64_t mesBeans = 0;
    std::int64_t shopFollow = 0;
    // The view model reads the day straight from the dateTime inside, so converting this value to
    // another zone could shift the day shown.
    ZlvDateTime expireTime;
    std::int64_t isVip = 0;
    std::int64_t timeBonusAmount = 0;
    std::int64_t shoppingCouponAmount = 0;
    std::int64_t viewingTicketAmount = 0;
    std::int64_t welfareTicketAmount = 0;
    std::int64_t giftTicketAmount = 0;
    // Grouped entries; the list below holds the same entry type without groups.
    std::vector<PrivilegeList> privilegeList;
    std::vector<WelfarePrivilegeListElement> welfarePrivilegeList;

    // Returns a complete record or std::nullopt, so callers can use expireTime without a further
    // check.
    [[nodiscard]] static std::optional<ZlvQueryVipInfoModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
