#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the coins task centre. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVZelvoCoinsTaskCenterPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVZelvoCoinsTaskCenterPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVZelvoCoinsTaskCenterPage"), parent) {}
};
