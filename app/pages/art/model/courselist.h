#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <cstdint>
#include <optional>

// One course of an art-training organisation (an element of the detail record's "courseList").
struct CourseList {
    std::int64_t id = 0;
    std::int64_t orgId = 0;
    QString title;
    QString intro;
    QString cover;
    double price = 0;       // any JSON number
    double originPrice = 0; // written with a decimal point
    QString onlineTime;
    QString offlineTime; // "" when missing
    QString detailDesc;
    QString markSchoolAge;
    QString markApplicableStage;
    QString markClassHours;
    QString markClassType; // "" when missing
    std::int64_t sort = 0;
    QString status;
    QString recommendFlag; // "1" shows the recommendation tag
    QString createBy;
    QString createTime;
    QString updateBy;
    QString updateTime;
    QString delFlag;
    ZlvJson yearSoldCount; // null when absent
    QString courseLabel;

    bool operator==(const CourseList &other) const = default;

    [[nodiscard]] static std::optional<CourseList> fromJson(const ZlvJson &json);
    [[nodiscard]] ZlvJson toJson() const;
};
