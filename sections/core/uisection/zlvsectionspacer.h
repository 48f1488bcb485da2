#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>

// An empty entry of a fixed height: the space at the end of a section list, and what the
// section centre shows for a view model it refuses (height 0).
class ZLVSectionSpacer final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionSpacer"};

    explicit ZLVSectionSpacer(int height, QWidget *parent = nullptr);
    ~ZLVSectionSpacer() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
};
