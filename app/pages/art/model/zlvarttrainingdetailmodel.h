#pragma once

#include "app/pages/art/model/courselist.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One art-training organisation as "/art/org/getDetail" gives it: identity, category, address,
// contact and bookkeeping fields, its courses and, nested, the full records of similar
// organisations. Strict: one missing or mistyped required key anywhere rejects the whole record.
struct ZlvArtTrainingDetailModel {
    // Deeper nesting of similar organisations fails the reading: hostile nesting must not exhaust
    // the stack.
    static constexpr int kMaxDepth = 32;

    std::int64_t orgId = 0;
    ZlvJson applyId;
    std::int64_t sysUserId = 0;
    QString orgName;
    QString orgLogo;
    QString orgIntro;
    double orgScore = 0; // written with a decimal point
    QString orgContact;
    QString orgContactTel;
    std::int64_t categoryFirst = 0;
    std::int64_t categorySecond = 0;
    std::optional<QString> categoryFirstName;
    std::optional<QString> categorySecondShortName;
    std::optional<QString> categorySecondName;
    QString categoryThird;
    QString addrProvinceCode;
    QString addrProvince;
    QString addrCityCode;
    QString addrCity;
    QString addrCountyCode;
    QString addrCounty;
    QString addrDetail;
    double addrLng = 0; // any JSON number
    double addrLat = 0; // any JSON number
    QString addrLocation;
    QString studentScale;
    QString orgLabels;
    std::optional<QString> environmentPics;
    ZlvJson environmentVideos;
    QString status;
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    bool hasConsultant = false;
    ZlvJson bannerList;
    std::vector<CourseList> courseList;
    ZlvJson artTeacherList;
    ZlvJson artStudentList;
    std::vector<ZlvArtTrainingDetailModel> otherOrgList;
    ZlvJson artOrgCommentsList;
    std::int64_t commentsCount = 0;
    ZlvJson orgLabelList = ZlvJson::array(); // elements of any kind
    std::optional<QString> shareUrl;
    std::optional<QString> orgDetailDesc;
    ZlvJson bankName;
    ZlvJson bankAccountNumber;
    std::optional<QString> source;
    std::int64_t sellCnt = 0;
    std::optional<QString> distance;

    bool operator==(const ZlvArtTrainingDetailModel &other) const = default;

    // The record itself is level 1; a similar organisation below level kMaxDepth fails the whole
    // reading.
    [[nodiscard]] static std::optional<ZlvArtTrainingDetailModel> fromJson(const ZlvJson &json);
    // Every key, absent texts and values as null.
    [[nodiscard]] ZlvJson toJson() const;

private:
    [[nodiscard]] static std::optional<ZlvArtTrainingDetailModel> read(const ZlvJson &json, int level);
};
