#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One icon of the activity area (a block item or an art category).
struct ZLVGlobalSectionActivityAreaItem final : ZLVGlobalSectionBaseItem {};
