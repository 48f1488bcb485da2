#pragma once

class QWidget;
struct ZLVGlobalSectionBaseItem;

// The jump of a tapped video card.
struct ZLVSectionVideoJump final {
    // Hands the card's detail id, jump URL and skip type ("" when unset) to the method channel,
    // from `context`.
    static void open(QWidget *context, const ZLVGlobalSectionBaseItem &item);
};
