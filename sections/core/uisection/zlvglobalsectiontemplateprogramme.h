#pragma once

#include "sections/core/uisection/zlvsectionprogrammegridbase.h"

#include <QLatin1String>

// The programme grid: tiles 0.65 × the card width high, the "more" link opening its jump URL (the
// label filter page when there is none), cards opening their videos.
class ZLVGlobalSectionTemplateProgramme final : public ZLVSectionProgrammeGridBase {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateProgramme"};

    explicit ZLVGlobalSectionTemplateProgramme(
        std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateProgramme() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

protected:
    [[nodiscard]] qreal tileHeight(qreal cardWidth, const QSize &window) const override;
    void moreTapped() override;
    void cardTapped(const ZLVSectionProgrammeItem &item) override;
};
