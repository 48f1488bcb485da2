#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One category icon of the mall category page; detailId is the mall category id.
struct ZLVGlobalSectionMallActivityAreaItem final : ZLVGlobalSectionBaseItem {};
