#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

// One art-training organisation card.
struct ZLVSectionArtProgrammeViewModelItem final : ZLVGlobalSectionBaseItem {};
