#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// The one card of the top video window: the first work of the block's first card.
struct ZLVGlobalTopVideoWidgetViewModelItem final : ZLVGlobalSectionBaseItem {};
