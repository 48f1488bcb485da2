/*
 * Declares the profile record that the view model keeps as mesUserInfo() once a user query has
 * succeeded. Integers start at 0, so a default-built record looks like a user without VIP
 * membership.
 */
#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// The user profile of "/mes/queryMesUserInfo".
struct ZlvQueryMesUserInfoModel {
    // The ZlvJson members hold whatever JSON value was sent; check the type before reading one as
    // text or a number.
    ZlvJson id;
    QString userId;
    std::int64_t mesLev = 0;
    std::int64_t mesExp = 0;
    std::int64_t levMaxExp = 0;
    QString mesLevName;
    QString nextMesLevName;
    std::int64_t expDiffer = 0;
    // Replaces the baby name copied from the login record once the user query succeeds; userIcon
    // does the same for the avatar.
    QString babyName;
    QString userIcon;
    QString zelId;
    ZlvJson sign;
    QString levIcon;
    std::int64_t mesBeans = 0;
    std::int64_t fansNumber = 0;
    std::int64_t followNumber = 0;
    std::int64_t likesNumber = 0;
    std::int64_t getLisksNumber = 0;
    // A number rather than a bool; the view model counts any value from 1 up as membership.
    std::int64_t isVip = 0;
    std::int64_t commentCount = 0;
    std::int64_t newFansCount = 0;
    std::int64_t newLikeCount = 0;
    ZlvJson newCommentCount;
    std::int64_t newMessageCount = 0;
    std::int64_t actWorksCount = 0;
    std::int64_t totalNewCount = 0;
    std::int64_t waitPayCount = 0;
    std::int64_t waitDeliverCount = 0;
    std::int64_t waitTakeCount = 0;
    std::int64_t waitCommentCount = 0;
    ZlvJson badgeInfo;
    std::int64_t shopFollow = 0;
    std::int64_t goodsCollect = 0;
    std::int64_t coupons = 0;
    std::int64_t browseHistory = 0;
    std::int64_t payment = 0;
    std::int64_t shipment = 0;
    std::int64_t androidBal = 0;
    std::int64_t receveGoods = 0;
    std::int64_t appleBal = 0;
    std::int64_t evaluate = 0;
    std::int64_t refund = 0;
    std::int64_t balance = 0;
    ZlvJson realName;

    // Expects the envelope's inner body, not the whole answer.
    [[nodiscard]] static std::optional<ZlvQueryMesUserInfoModel> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
