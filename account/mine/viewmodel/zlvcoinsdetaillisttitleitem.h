#pragma once

#include <QString>

// One tab of the coin records page: its text, the "variation" it asks the records for, and
// whether it is the chosen one.
struct ZLVCoinsDetailListTitleItem {
    QString title;
    QString variation;
    bool selected = false;

    bool operator==(const ZLVCoinsDetailListTitleItem &other) const = default;
};
