#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One recommended programme card of the member tab.
struct ZLVSectionRecommendItem final : ZLVGlobalSectionBaseItem {};
