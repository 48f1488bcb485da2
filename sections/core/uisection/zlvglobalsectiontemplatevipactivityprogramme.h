#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvHorizontalStrip;
class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVSectionHeaderRow;
struct ZLVSectionProgrammeItem;

// The member tab's activity strip ("APP_MES_ACT"): every card, 240 wide in a strip 150 high, each
// with the "活动" badge and its title on a blue bar along the bottom. The "more" link only writes a
// console line.
class ZLVGlobalSectionTemplateVIPActivityProgramme final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVGlobalSectionTemplateVIPActivityProgramme"};

    explicit ZLVGlobalSectionTemplateVIPActivityProgramme(
        std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel, QWidget *parent = nullptr);
    ~ZLVGlobalSectionTemplateVIPActivityProgramme() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;

    [[nodiscard]] ZLVSectionHeaderRow *header() const { return m_header; }
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }

private:
    [[nodiscard]] QWidget *buildCard(int index);
    void openCard(const ZLVSectionProgrammeItem &item);

    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_viewModel;
    ZLVSectionHeaderRow *m_header;
    ZlvHorizontalStrip *m_strip;
};
