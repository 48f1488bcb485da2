/*
 * Holds the data of a programme that can be reserved and sends the request that reserves it. The
 * tag string is the state: it picks the button's gradient through colorsForTag and decides whether
 * a request may still go out. An accepted answer rewrites tag and colours together, then runs the
 * caller's callback, which is the moment for a view to redraw.
 */
#include "sections/core/uisection/viewmodel/zlvsectionreserveitem.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvoverlayhub.h"
#include "uikit/utils/zlvthememanager.h"

using namespace Qt::StringLiterals;

namespace {
const QString kReserved = u"已预约"_s;
}

ZLVSectionReserveItem::ZLVSectionReserveItem(QString itemDesc_, QString detailId_, QString imgUrl_,
                                             QString jumpUrl_, QString skipType_, QString itemTag_,
                                             QString itemTitle_)
    : itemTag(std::move(itemTag_))
    , tagColors(colorsForTag(itemTag)) {
    itemDesc = std::move(itemDesc_);
    detailId = std::move(detailId_);
    imgUrl = std::move(imgUrl_);
    jumpUrl = std::move(jumpUrl_);
    skipType = std::move(skipType_);
    itemTitle = std::move(itemTitle_);
}

std::array<QColor, 2> ZLVSectionReserveItem::colorsForTag(const QString &tag) {
    const QColor red(ZLVThemeManager::kMaterialRed);
    if (tag == u"预约"_s)
        return {QColor(ZLVThemeManager::kMaterialBlue), red};
    return {QColor(ZLVThemeManager::kMaterialYellow), red};
}

void ZLVSectionReserveItem::excuteAddMyProgramReservation(std::function<void()> onDone,
                                                          const QObject *context) {
    if (itemTag == kReserved)
        return;
    // The wire key is spelt "progamId" by the service.
    const ZlvJson params{{"progamId", detailId.value_or(QString()).toStdString()}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mkt/addMyProgramReservation"_s, params, context,
        [this, onDone = std::move(onDone)](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            const auto &data = response->data;
            // The type tests come before the read, so an answer that is no object, lacks the code
            // or holds it as a number counts as a refusal.
            const bool ok = data.is_object() && data.contains("msgCd") && data["msgCd"].is_string() &&
                            data["msgCd"].get<std::string>() == "00000";
            if (ok) {
                itemTag = kReserved;
                // The new tag is not "预约", so the gradient turns from [blue, red] to [yellow,
                // red].
                tagColors = colorsForTag(itemTag);
                ZlvOverlayHub::success(u"预约成功，上线后会通知您"_s);
            } else {
                // The failure is shown with the success toast, as the service's app does.
                ZlvOverlayHub::success(u"预约失败"_s);
            }
            // Runs after a refusal too, with tag and colours unchanged.
            if (onDone)
                onDone();
        });
}
