#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <memory>

class QHBoxLayout;
class QLabel;
class ZlvHorizontalStrip;
class ZLVSectionRecommendViewModel;

// What the member tab's two recommendation sections share: a 10-high gap, the title (20 points,
// bold, indented by 13), a 10-high gap and a row 315 high ending in the strip of cards, which are
// built as they scroll into view. A card opens its video.
class ZLVSectionRecommendBase : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 315;

    ~ZLVSectionRecommendBase() override;

    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] const std::shared_ptr<ZLVSectionRecommendViewModel> &viewModel() const {
        return m_viewModel;
    }
    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }

    // One card; `descriptionLines` as ZLVSectionRecommendCard takes it.
    [[nodiscard]] QWidget *itemView(int index);

protected:
    ZLVSectionRecommendBase(std::shared_ptr<ZLVSectionRecommendViewModel> viewModel, int descriptionLines,
                            QWidget *parent);
    // The row of the strip, for a section that puts something in front of it.
    [[nodiscard]] QHBoxLayout *row() const { return m_row; }

private:
    std::shared_ptr<ZLVSectionRecommendViewModel> m_viewModel;
    int m_descriptionLines;
    QLabel *m_title;
    QHBoxLayout *m_row;
    ZlvHorizontalStrip *m_strip;
};
