#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

#include <QString>

// The member panel of the member tab: the child's name and avatar, the membership message and the
// notice picture, which opens jumpUrl (the record's "noticeJumpUrl").
struct ZLVSectionVIPMessageItem final : ZLVGlobalSectionBaseItem {
    QString babyName;
    QString userIcon; // avatar address; empty shows the placeholder asset
    QString isVipMessage;
    QString notice; // address of the notice picture
};
