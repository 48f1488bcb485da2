#pragma once

#include <QString>

// One recommendation position of the mall: its name and the position code the service files its
// entries under.
struct ZLVMallHomeConfigureDataTypeItem {
    QString name;
    QString recPosition;

    bool operator==(const ZLVMallHomeConfigureDataTypeItem &other) const = default;
};
