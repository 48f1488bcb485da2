#pragma once

#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QSize>
#include <memory>

class ZlvFitGrid;
class ZLVGlobalSectionTemplateProgrammeViewModel;
class ZLVSectionHeaderRow;
class ZLVSectionProgrammeCard;
struct ZLVSectionProgrammeItem;

// What the programme, mall programme and activity programme grids share: at every build the
// view model's column and card counts follow the window's logical size, the largest tile width is
// the window width ÷ the column count (230 below one column), and a grid that fits its columns to
// the width it is given shows the cards 10 apart. The header shows when both title and more
// label are set. Each grid gives its own look, tile height and taps.
class ZLVSectionProgrammeGridBase : public ZLVSectionView {
    Q_OBJECT
public:
    ~ZLVSectionProgrammeGridBase() override;

    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] const std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> &viewModel() const {
        return m_viewModel;
    }
    // Recomputes the counts and sizes from the window; cards are remade only when their number changed.
    void rebuild() override;

    [[nodiscard]] qreal cardWidth() const { return m_cardWidth; }
    [[nodiscard]] ZLVSectionHeaderRow *header() const { return m_header; }
    [[nodiscard]] ZlvFitGrid *grid() const { return m_grid; }
    // Null past the cards shown.
    [[nodiscard]] ZLVSectionProgrammeCard *cardAt(int index) const;

    // The console lines of a programme card's tap; the programme grids add the detail id.
    static void printCardTap(const ZLVSectionProgrammeItem &item, bool withDetailId);
    // printCardTap, then the card's video opened from `context`.
    static void openCard(QWidget *context, const ZLVSectionProgrammeItem &item, bool withDetailId);

protected:
    struct Look {
        bool cardBackground = false; // the theme's card background behind the section
        bool moreLink = true;        // whether the header has a "more" link at all
        QString placeholder;
        ZlvNetworkImage::Fit fit = ZlvNetworkImage::Fit::fill;
    };

    // Subclasses call rebuild() at the end of their constructor.
    ZLVSectionProgrammeGridBase(std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> viewModel,
                                const Look &look, QWidget *parent);

    [[nodiscard]] virtual qreal tileHeight(qreal cardWidth, const QSize &window) const = 0;
    virtual void moreTapped() = 0;
    virtual void cardTapped(const ZLVSectionProgrammeItem &item) = 0;

private:
    std::shared_ptr<ZLVGlobalSectionTemplateProgrammeViewModel> m_viewModel;
    Look m_look;
    ZLVSectionHeaderRow *m_header;
    ZlvFitGrid *m_grid;
    qreal m_cardWidth = 0;
};
