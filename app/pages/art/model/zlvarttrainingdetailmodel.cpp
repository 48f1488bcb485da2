/*
 * Reads and writes the full organisation record, including the similar organisations nested in it
 * as records of the same type. fromJson starts the private read at level 1, and read calls itself
 * for each nested organisation with the level raised by one, so the depth limit holds along every
 * branch. A failure in a nested record becomes nullopt there, fails the list that holds it and so
 * travels up to the caller. Writing keeps the keys of absent optional texts.
 */
#include "app/pages/art/model/zlvarttrainingdetailmodel.h"

#include "platform/json/zlvjsonreader.h"
#include "platform/json/zlvjsonwriter.h"

namespace {
// A default ZlvJson is null, so an absent text keeps its key in the output with null as the value;
// only a text that is present goes through the writer.
ZlvJson optionalText(const std::optional<QString> &value) {
    return value ? ZlvJsonWriter::text(*value) : ZlvJson();
}
} // namespace

std::optional<ZlvArtTrainingDetailModel> ZlvArtTrainingDetailModel::fromJson(const ZlvJson &json) {
    return read(json, 1);
}

std::optional<ZlvArtTrainingDetailModel> ZlvArtTrainingDetailModel::read(const ZlvJson &json, int level) {
    // Tested before any key is read, so the recursion ends at the first record past the limit:
    // with kMaxDepth at 32, levels 1 to 32 are read and a record at level 33 fails.
    if (level > kMaxDepth)
        return std::nullopt;
    const auto text = zlvRequired<QString>();
    const auto integer = zlvRequired<std::int64_t>();
    ZlvArtTrainingDetailModel r;
    ZlvJsonReader in(json);
    in.integer("orgId", r.orgId, integer);
    // Taken over without a type check, as the field is plain JSON; the banner, teacher, student,
    // comment and bank values below are treated the same way.
    in.anyAsIs("applyId", r.applyId);
    in.integer("sysUserId", r.sysUserId, integer);
    in.text("orgName", r.orgName, text);
    in.text("orgLogo", r.orgLogo, text);
    in.text("orgIntro", r.orgIntro, text);
    // Uses a different reader call from the coordinates below: the header notes a decimal point
    // for the score but lets the coordinates be any JSON number.
    in.real("orgScore", r.orgScore, zlvRequired<double>());
    in.text("orgContact", r.orgContact, text);
    in.text("orgContactTel", r.orgContactTel, text);
    in.integer("categoryFirst", r.categoryFirst, integer);
    in.integer("categorySecond", r.categorySecond, integer);
    // No fallback is passed because the target is optional: a missing name stays nullopt, and
    // toJson then writes null instead of an empty text.
    in.text("categoryFirstName", r.categoryFirstName);
    in.text("categorySecondShortName", r.categorySecondShortName);
    in.text("categorySecondName", r.categorySecondName);
    in.text("categoryThird", r.categoryThird, text);
    in.text("addrProvinceCode", r.addrProvinceCode, text);
    in.text("addrProvince", r.addrProvince, text);
    in.text("addrCityCode", r.addrCityCode, text);
    in.text("addrCity", r.addrCity, text);
    in.text("addrCountyCode", r.addrCountyCode, text);
    in.text("addrCounty", r.addrCounty, text);
    in.text("addrDetail", r.addrDetail, text);
    in.decimal("addrLng", r.addrLng, zlvRequired<double>());
    in.decimal("addrLat", r.addrLat, zlvRequired<double>());
    in.text("addrLocation", r.addrLocation, text);
    in.text("studentScale", r.studentScale, text);
    in.text("orgLabels", r.orgLabels, text);
    in.text("environmentPics", r.environmentPics);
    in.anyAsIs("environmentVideos", r.environmentVideos);
    in.text("status", r.status, text);
    in.text("createBy", r.createBy, text);
    in.text("createTime", r.createTime, text);
    in.text("updateBy", r.updateBy, text);
    in.text("updateTime", r.updateTime, text);
    in.text("delFlag", r.delFlag, text);
    // A missing flag counts as false, and a missing commentsCount or sellCnt below counts as 0.
    // toJson writes these defaults out, so a record read without the keys has them afterwards.
    in.flag("hasConsultant", r.hasConsultant, zlvOr(false));
    in.anyAsIs("bannerList", r.bannerList);
    in.list<CourseList>("courseList", r.courseList, &CourseList::fromJson, false);
    in.anyAsIs("artTeacherList", r.artTeacherList);
    in.anyAsIs("artStudentList", r.artStudentList);
    // The level is captured by value and raised for the children only, so siblings share a level:
    // the main record at 1 reads its similar organisations at 2, and theirs at 3. The limit
    // therefore bounds depth, not the number of organisations in a list.
    in.list<ZlvArtTrainingDetailModel>(
        "otherOrgList", r.otherOrgList, [level](const ZlvJson &other) { return read(other, level + 1); },
        false);
    in.anyAsIs("artOrgCommentsList", r.artOrgCommentsList);
    in.integer("commentsCount", r.commentsCount, zlvOr<std::int64_t>(0));
    // Asks only for an array and not for a kind of element, which is why the labels stay in a
    // ZlvJson and not in a list of texts.
    in.array("orgLabelList", r.orgLabelList, false);
    in.text("shareUrl", r.shareUrl);
    in.text("orgDetailDesc", r.orgDetailDesc);
    in.anyAsIs("bankName", r.bankName);
    in.anyAsIs("bankAccountNumber", r.bankAccountNumber);
    in.text("source", r.source);
    in.integer("sellCnt", r.sellCnt, zlvOr<std::int64_t>(0));
    in.text("distance", r.distance);
    if (!in.ok())
        return std::nullopt;
    return r;
}

ZlvJson ZlvArtTrainingDetailModel::toJson() const {
    using W = ZlvJsonWriter;
    // No level is counted here, as the limit applies to reading. Nested organisations are written
    // in full through zlvRecordListJson, so the output grows with the whole tree.
    return ZlvJson{
        {"orgId", orgId},
        {"applyId", applyId},
        {"sysUserId", sysUserId},
        {"orgName", W::text(orgName)},
        {"orgLogo", W::text(orgLogo)},
        {"orgIntro", W::text(orgIntro)},
        {"orgScore", orgScore},
        {"orgContact", W::text(orgContact)},
        {"orgContactTel", W::text(orgContactTel)},
        {"categoryFirst", categoryFirst},
        {"categorySecond", categorySecond},
        {"categoryFirstName", optionalText(categoryFirstName)},
        {"categorySecondShortName", optionalText(categorySecondShortName)},
        {"categorySecondName", optionalText(categorySecondName)},
        {"categoryThird", W::text(categoryThird)},
        {"addrProvinceCode", W::text(addrProvinceCode)},
        {"addrProvince", W::text(addrProvince)},
        {"addrCityCode", W::text(addrCityCode)},
        {"addrCity", W::text(addrCity)},
        {"addrCountyCode", W::text(addrCountyCode)},
        {"addrCounty", W::text(addrCounty)},
        {"addrDetail", W::text(addrDetail)},
        {"addrLng", addrLng},
        {"addrLat", addrLat},
        {"addrLocation", W::text(addrLocation)},
        {"studentScale", W::text(studentScale)},
        {"orgLabels", W::text(orgLabels)},
        {"environmentPics", optionalText(environmentPics)},
        {"environmentVideos", environmentVideos},
        {"status", W::text(status)},
        {"createBy", W::text(createBy)},
        {"createTime", W::text(createTime)},
        {"updateBy", W::text(updateBy)},
        {"updateTime", W::text(updateTime)},
        {"delFlag", W::text(delFlag)},
        {"hasConsultant", hasConsultant},
        {"bannerList", bannerList},
        {"courseList", zlvRecordListJson(courseList)},
        {"artTeacherList", artTeacherList},
        {"artStudentList", artStudentList},
        {"otherOrgList", zlvRecordListJson(otherOrgList)},
        {"artOrgCommentsList", artOrgCommentsList},
        {"commentsCount", commentsCount},
        {"orgLabelList", orgLabelList},
        {"shareUrl", optionalText(shareUrl)},
        {"orgDetailDesc", optionalText(orgDetailDesc)},
        {"bankName", bankName},
        {"bankAccountNumber", bankAccountNumber},
        {"source", optionalText(source)},
        {"sellCnt", sellCnt},
        {"distance", optionalText(distance)},
    };
}
