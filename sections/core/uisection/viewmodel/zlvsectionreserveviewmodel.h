#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvsectionreserveitem.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;

// The reservation strip of the "NEW_APP_HOME_MMRT" block: programmes coming soon.
class ZLVSectionReserveViewModel final : public ZLVGlobalSectionViewModel<ZLVSectionReserveItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionReserveViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none).
    [[nodiscard]] static std::shared_ptr<ZLVSectionReserveViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVSectionReserveViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVSectionReserveViewModel(std::int64_t typeId, QString templateKey, std::any body);
};
