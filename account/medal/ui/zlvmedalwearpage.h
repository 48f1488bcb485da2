#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the medal wearing page. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVMedalWearPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVMedalWearPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVMedalWearPage"), parent) {}
};
