#pragma once

#include "app/pages/home/model/homebaritem.h"

class QWidget;

// The page of a home tab.
class ZLVHomeScreenTemplateFactory final {
public:
    ZLVHomeScreenTemplateFactory() = delete;

    // A web tab's view for a tab with an address (the tab list never holds one), else the home tab
    // page of the item, whatever its code. The page has no parent.
    [[nodiscard]] static QWidget *templateFactoryWithType(const HomeBarItem &item);
    // The page the tab list puts in a tab's slot: the fixed mine, mall and art tabs get their own
    // pages, every other tab templateFactoryWithType's.
    [[nodiscard]] static QWidget *pageForTab(const HomeBarItem &item);
};
