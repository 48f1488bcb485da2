/*
 * Gives a tab its normal or selected look and answers questions about it; the font size doubles as
 * the record of whether it is selected.
 */
#include "app/pages/home/model/homebaritem.h"

void HomeBarItem::setSelectedStyle(bool selected) {
    fontSize = selected ? kSelectedFontSize : kNormalFontSize;
    startColor = selected ? QColor::fromRgba(kSelectedStartColor) : QColor(Qt::transparent);
    endColor = selected ? QColor::fromRgba(kSelectedEndColor) : QColor(Qt::transparent);
}

bool HomeBarItem::isSelectedStyle() const {
    return fontSize == kSelectedFontSize;
}

bool HomeBarItem::hidesTopBar() const {
    return kind == Kind::mall || kind == Kind::art || kind == Kind::mine;
}
