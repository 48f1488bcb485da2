#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvtextgridwidgetitem.h"

#include <QLatin1String>
#include <memory>

struct Child;
struct ZLVSectionBlockCards;

// The text grid of the "NEW_APP_KNOWLEDGE_NAVI" block: one picture button per knowledge channel.
class ZLVTextGridWidgetViewModel final : public ZLVGlobalSectionViewModel<ZLVTextGridWidgetItem> {
public:
    static constexpr QLatin1String kKindTag{"ZLVTextGridWidgetViewModel"};

    // nullptr when the block's "typeId" is not an integer (or there is none). A block without
    // cards has no title.
    [[nodiscard]] static std::shared_ptr<ZLVTextGridWidgetViewModel>
    fromChild(const QString &templateKey, std::shared_ptr<const Child> body);
    ~ZLVTextGridWidgetViewModel() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }

private:
    friend struct ZLVSectionBlockCards;
    ZLVTextGridWidgetViewModel(std::int64_t typeId, QString templateKey, std::any body);
};
