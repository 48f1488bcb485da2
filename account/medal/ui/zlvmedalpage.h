#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the medal wall. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVMedalPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVMedalPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVMedalPage"), parent) {}
};
