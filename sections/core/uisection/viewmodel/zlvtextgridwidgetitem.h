#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One picture button of the text grid: a knowledge channel.
struct ZLVTextGridWidgetItem final : ZLVGlobalSectionBaseItem {};
