#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the art organisation search page. Shows its route name and arguments until the issue that
// builds this page replaces it.
class ZLVArtTrainingSearchPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVArtTrainingSearchPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVArtTrainingSearchPage"), parent) {}
};
