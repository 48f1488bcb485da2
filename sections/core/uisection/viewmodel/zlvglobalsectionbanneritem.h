#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One banner picture; sets itemTitle, itemDesc, imgUrl, detailId and skipType.
struct ZLVGlobalSectionBannerItem final : ZLVGlobalSectionBaseItem {};
