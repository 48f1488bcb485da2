/*
 * Names a layout value: grid has its own text, everything else reads as list.
 */
#include "sections/core/uisection/viewmodel/showtype.h"

using namespace Qt::StringLiterals;

QString toString(ShowType type) {
    return type == ShowType::grid ? u"ShowType.grid"_s : u"ShowType.list"_s;
}
