#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the label filter page. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVFilterPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVFilterPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVFilterPage"), parent) {}
};
