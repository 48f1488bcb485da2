#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the search page. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVSearchPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVSearchPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVSearchPage"), parent) {}
};
