#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionaditem.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;

// The advertisement's view model: one advert per block item; the view shows the first.
class ZLVGlobalSectionAdViewModel final : public ZLVGlobalSectionViewModel<ZLVGlobalSectionAdItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionAdViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVGlobalSectionAdViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVGlobalSectionAdViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVGlobalSectionAdViewModel(std::int64_t typeId, QString templateKey, std::any body);
};
