#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One advertising picture; sets itemTitle, imgUrl, jumpUrl, detailId and skipType.
struct ZLVGlobalSectionAdItem final : ZLVGlobalSectionBaseItem {};
