#pragma once

#include "sections/core/uisection/viewmodel/zlvglobalsectionshowbabyviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvHorizontalStrip;

// The baby-show strip: tall work covers with the author and the number of likes. A card opens
// the work's baby-show page through a route URI.
class ZLVGlobalSectionShowBaby final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionShowBaby"};
    static constexpr int kStripHeight = 380;
    static constexpr int kCoverWidth = 200;
    static constexpr int kCoverHeight = 295;

    explicit ZLVGlobalSectionShowBaby(std::shared_ptr<ZLVGlobalSectionShowBabyViewModel> viewModel,
                                      QWidget *parent = nullptr);
    ~ZLVGlobalSectionShowBaby() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }

    // The route URI a card of this work opens.
    [[nodiscard]] static QString routeFor(const BabyShowItem &item);

    // One card.
    [[nodiscard]] QWidget *BabyShowContant(const BabyShowItem &showItem);

private:
    std::shared_ptr<ZLVGlobalSectionShowBabyViewModel> m_viewModel;
    ZlvHorizontalStrip *m_strip = nullptr;
};
