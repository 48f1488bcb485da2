#pragma once

#include "sections/core/uisection/zlvsectionprogrammegridbase.h"

#include <QLatin1String>

// The activity grid of "NEW_APP_ACT_HOT" and "NEW_APP_ACT_PAST": tall tiles (290 in a window
// strictly wider than high, else 260); the "more" link only writes a console line.
class ZLVGlobalSectionTemplateActivityProgramme final : public ZLVSectionProgrammeGridBase {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateActivityProgramme"};

    explicit ZLVGlobalSectionTemplateActivityProgramme(
        std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateActivityProgramme() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

protected:
    [[nodiscard]] qreal tileHeight(qreal cardWidth, const QSize &window) const override;
    void moreTapped() override;
    void cardTapped(const ZLVSectionProgrammeItem &item) override;
};
