#pragma once

#include "sections/core/uisection/viewmodel/babyshowitem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;

// The baby-show strip of the "NEW_APP_HOME_MWX_TZ" block: one card per work of the block's
// cards, in card order and within each card in work order.
class ZLVGlobalSectionShowBabyViewModel final : public ZLVGlobalSectionViewModel<BabyShowItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionShowBabyViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none). A block without
    // cards has no title.
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionShowBabyViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVGlobalSectionShowBabyViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalSectionShowBabyViewModel(std::int64_t typeId, QString templateKey, std::any body);
};
