#pragma once

#include "sections/core/uisection/zlvsectionprogrammegridbase.h"

#include <QLatin1String>

// The goods grid of "NEW_APP_KNOWLEDGE_BZFL": square tiles, no "more" link; a card opens the
// goods page of the mall's web shop.
class ZLVGlobalSectionTemplateMallProgramme final : public ZLVSectionProgrammeGridBase {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateMallProgramme"};

    explicit ZLVGlobalSectionTemplateMallProgramme(
        std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateMallProgramme() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

protected:
    [[nodiscard]] qreal tileHeight(qreal cardWidth, const QSize &window) const override;
    void moreTapped() override {}
    void cardTapped(const ZLVSectionProgrammeItem &item) override;
};
