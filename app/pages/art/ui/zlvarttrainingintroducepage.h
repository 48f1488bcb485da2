#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the art organisation introduction page. Shows its route name and arguments until the issue
// that builds this page replaces it.
class ZLVArtTrainingIntroducePage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVArtTrainingIntroducePage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVArtTrainingIntroducePage"), parent) {}
};
