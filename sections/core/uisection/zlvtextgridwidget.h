#pragma once

#include "sections/core/uisection/viewmodel/zlvtextgridwidgetviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvHorizontalStrip;

// The text grid: a low strip of picture buttons, each naming a knowledge channel. A click asks
// the nearest navigator for the knowledge page, which the route registry does not hold.
class ZLVTextGridWidget final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVTextGridWidget"};
    static constexpr QLatin1String kKnowledgeRoute{"kZLVHomeKnowledgePage"};
    static constexpr int kStripHeight = 50;
    static constexpr int kItemWidth = 160;

    explicit ZLVTextGridWidget(std::shared_ptr<ZLVTextGridWidgetViewModel> viewModel,
                               QWidget *parent = nullptr);
    ~ZLVTextGridWidget() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }

    // The block index a channel's detail id names: what follows its last "blockIndex=", or the
    // whole id when it holds none.
    [[nodiscard]] static QString blockIndexOf(const QString &detailId);

private:
    void open(const ZLVTextGridWidgetItem &item);

    std::shared_ptr<ZLVTextGridWidgetViewModel> m_viewModel;
    ZlvHorizontalStrip *m_strip = nullptr;
};
