#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the coin records page. Shows its route name and arguments until the issue that builds this
// page replaces it.
class ZLVCoinsDetailPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVCoinsDetailPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVCoinsDetailPage"), parent) {}
};
