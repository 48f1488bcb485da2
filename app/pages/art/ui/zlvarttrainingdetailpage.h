#pragma once

#include "uikit/utils/zlvtemporarypage.h"

// TEMPORARY page: the art organisation detail page. Shows its route name and arguments until the issue that
// builds this page replaces it.
class ZLVArtTrainingDetailPage final : public ZLVTemporaryPage {
    Q_OBJECT
public:
    explicit ZLVArtTrainingDetailPage(QWidget *parent = nullptr)
        : ZLVTemporaryPage(QStringLiteral("ZLVArtTrainingDetailPage"), parent) {}
};
