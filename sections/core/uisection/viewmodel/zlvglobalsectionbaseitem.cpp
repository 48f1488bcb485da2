/*
 * Holds the virtual destructor shared by all the card classes.
 */
#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

ZLVGlobalSectionBaseItem::~ZLVGlobalSectionBaseItem() = default;
