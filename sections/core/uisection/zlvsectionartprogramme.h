/*
 * Declares a section that shares its view model with other holders and shows it through one grid,
 * which the constructor fills.
 */
#pragma once

#include "sections/core/uisection/viewmodel/zlvsectionartprogrammeviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

class ZlvVirtualList;

// The art organisation grid; a card opens the organisation's detail page. Only the cards near the
// page's view are made.
class ZLVSectionArtProgramme final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionArtProgramme"};
    static constexpr QLatin1String kDetailRoute{"ZLVArtTrainingDetailPage"};

    // `viewModel` must not be null: its items are counted during construction.
    explicit ZLVSectionArtProgramme(std::shared_ptr<ZLVSectionArtProgrammeViewModel> viewModel,
                                    QWidget *parent = nullptr);
    ~ZLVSectionArtProgramme() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvVirtualList *grid() const { return m_grid; }

    // One card.
    [[nodiscard]] QWidget *_buildCreateProgrammCard(const ZLVSectionArtProgrammeViewModelItem &card);

private:
    void open(const ZLVSectionArtProgrammeViewModelItem &card);

    // The grid's factory reads the items through this pointer, so it has to stay set as long as
    // the grid can ask for cards.
    std::shared_ptr<ZLVSectionArtProgrammeViewModel> m_viewModel;
    // Owned by this widget through Qt's parent link, not by this pointer.
    ZlvVirtualList *m_grid = nullptr;
};
