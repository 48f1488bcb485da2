#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodelitem.h"

#include <QLatin1String>
#include <memory>

struct ZlvArtSearchModel;

// The art organisation grid: one card per organisation of a search or recommendation page.
class ZLVSectionArtProgrammeViewModel final
    : public ZLVGlobalSectionViewModel<ZLVSectionArtProgrammeViewModelItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionArtProgrammeViewModel"};
    static constexpr QLatin1String kTemplateKey{"KSECTION_ARTPROGRAMMETYPE"};

    // The body is a copy of `model`.
    [[nodiscard]] static std::shared_ptr<ZLVSectionArtProgrammeViewModel>
    buildWithArtModel(const ZlvArtSearchModel &model);
    ~ZLVSectionArtProgrammeViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    explicit ZLVSectionArtProgrammeViewModel(std::any body);
};
