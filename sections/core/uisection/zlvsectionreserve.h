#pragma once

#include "sections/core/uisection/viewmodel/zlvsectionreserveviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <QPointer>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class ZlvHorizontalStrip;
struct ZLVSectionReserveItem;

// The reservation strip: programme cards with a tag button that reserves the programme; the
// rest of a card opens it.
class ZLVSectionReserve final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVSectionReserve"};
    static constexpr int kStripHeight = 335;
    static constexpr int kCardWidth = 180;
    static constexpr int kCardMargin = 10;

    explicit ZLVSectionReserve(std::shared_ptr<ZLVSectionReserveViewModel> viewModel,
                               QWidget *parent = nullptr);
    ~ZLVSectionReserve() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] const std::shared_ptr<ZLVSectionReserveViewModel> &viewModel() const { return m_viewModel; }
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }
    // The tag button of card `index`; nullptr while that card is not built.
    [[nodiscard]] QPushButton *tagButton(int index) const;

    // Shows the tags and colours the items hold now.
    void rebuild() override;

private:
    QWidget *buildCard(int index);
    void pressTag(int index);
    void openCard(const ZLVSectionReserveItem &item);
    static void styleTag(QPushButton *button, const ZLVSectionReserveItem &item);

    std::shared_ptr<ZLVSectionReserveViewModel> m_viewModel;
    QLabel *m_title = nullptr;
    ZlvHorizontalStrip *m_strip = nullptr;
    std::vector<QPointer<QPushButton>> m_tagButtons;
};
