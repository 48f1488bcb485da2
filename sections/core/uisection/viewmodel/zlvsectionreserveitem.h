#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

// One card of the reservation strip: a programme that comes soon, with the tag button that
// reserves it.
struct ZLVSectionReserveItem final : ZLVGlobalSectionBaseItem {
    ZLVSectionReserveItem(QString itemDesc, QString detailId, QString imgUrl, QString jumpUrl,
                          QString skipType, QString itemTag, QString itemTitle);

    QString itemTag;
    // The button's gradient, left to right.
    std::array<QColor, 2> tagColors;

    // [blue, red] for "预约", [yellow, red] for any other tag.
    [[nodiscard]] static std::array<QColor, 2> colorsForTag(const QString &tag);

    // Reserves the programme and calls `onDone` once a server answer has been handled; nothing
    // happens once the tag reads "已预约", and nothing after a transport failure. The answer is
    // dropped when `context` goes first; the item must live as long as `context` (the section
    // view holds the view model that holds its items).
    void excuteAddMyProgramReservation(std::function<void()> onDone, const QObject *context);
};
