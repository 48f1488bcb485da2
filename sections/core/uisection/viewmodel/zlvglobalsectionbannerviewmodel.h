#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionbanneritem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;
struct ZlvArtBannerModel;

// The banner carousel's view model. Its template key is always "NEW_APP_HOME_BANNER", whatever
// the block index, so that the section centre recognises every banner.
class ZLVGlobalSectionBannerViewModel final : public ZLVGlobalSectionViewModel<ZLVGlobalSectionBannerItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionBannerViewModel"};
    static constexpr QLatin1String kTemplateKey{"NEW_APP_HOME_BANNER"};

    // From a page block; nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionBannerViewModel>
    fromChild(std::shared_ptr<const Child> body);
    // From the art home's banner page, which becomes the body: one banner per advert entry, no
    // title or more label.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionBannerViewModel>
    withArtBannerModel(ZlvArtBannerModel model);

    ~ZLVGlobalSectionBannerViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalSectionBannerViewModel(std::int64_t typeId, std::any body);
};
