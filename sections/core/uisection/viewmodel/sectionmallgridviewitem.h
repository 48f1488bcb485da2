#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One tile of the mall grid.
struct SectionMallGridViewItem final : ZLVGlobalSectionBaseItem {};
