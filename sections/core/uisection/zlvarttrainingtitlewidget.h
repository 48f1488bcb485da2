#pragma once

#include "sections/core/uisection/viewmodel/zlvarttrainingtitlewidgetviewmodel.h"
#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <QPointer>
#include <memory>
#include <vector>

class QLabel;
class ZlvHorizontalStrip;

// The art tab's recommendation tabs: the selected one blue and underlined. A tap selects a tab
// and hands it to the view model's tab callback.
class ZLVArtTrainingTitleWidget final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVArtTrainingTitleWidget"};
    static constexpr int kTabWidth = 120;

    explicit ZLVArtTrainingTitleWidget(std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> viewModel,
                                       QWidget *parent = nullptr);
    ~ZLVArtTrainingTitleWidget() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    [[nodiscard]] ZlvHorizontalStrip *strip() const { return m_strip; }
    // The title and underline of tab `index`; nullptr while it is not built.
    [[nodiscard]] QLabel *tabTitle(int index) const;
    [[nodiscard]] QWidget *tabUnderline(int index) const;

    // Moves the colours and the underline to the selected tab.
    void rebuild() override;

private:
    struct Entry {
        QPointer<QLabel> title;
        QPointer<QWidget> underline;
    };
    QWidget *buildEntry(int index);
    void styleEntry(const Entry &entry, const ZLVSectionArtProgrammeTitleItem &tab) const;

    std::shared_ptr<ZLVArtTrainingTitleWidgetViewModel> m_viewModel;
    ZlvHorizontalStrip *m_strip = nullptr;
    std::vector<Entry> m_entries;
};
