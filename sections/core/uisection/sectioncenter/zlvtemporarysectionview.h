#pragma once

#include "sections/core/uisection/zlvsectionview.h"

#include <QLatin1String>
#include <memory>

// TEMPORARY: stands in for a section view whose own issue has not landed yet. Shows
// "temporary section", the name of the view it stands for, the view model's kind tag, template
// key and title. Every row of the section centre that builds it is replaced by the real view.
class ZLVTemporarySectionView final : public ZLVSectionView {
    Q_OBJECT
public:
    static constexpr QLatin1String kKindTag{"ZLVTemporarySectionView"};

    ZLVTemporarySectionView(QString standsFor, std::shared_ptr<ZLVGlobalSectionViewModelBase> viewModel,
                            QWidget *parent = nullptr);
    ~ZLVTemporarySectionView() override;

    [[nodiscard]] QString kindTag() const override { return kKindTag; }
    [[nodiscard]] std::shared_ptr<ZLVGlobalSectionViewModelBase> sectionViewModel() const override;
    // The class name of the view this one stands for ("ZLVGlobalSectionTemplateProgramme").
    [[nodiscard]] const QString &standsFor() const { return m_standsFor; }
    [[nodiscard]] QString text() const;

private:
    QString m_standsFor;
    std::shared_ptr<ZLVGlobalSectionViewModelBase> m_viewModel;
};
