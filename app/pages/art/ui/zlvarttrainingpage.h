#pragma once

#include "app/pages/art/viewmodel/zlvarttrainingviewmodel.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class ZLVBaseSectionPage;

// The fixed home tab "艺培": the current city and the art search box above the art tab's sections.
// A change of the location store reloads the page for the store's city.
class ZLVArtTrainingPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCityWidth = 100;
    static inline const QString kSelectLocationPath = QStringLiteral("home/selectLocationPage");
    static inline const QString kSearchRoute = QStringLiteral("kZLVArtTrainingSearchPage");

    explicit ZLVArtTrainingPage(QWidget *parent = nullptr);
    ~ZLVArtTrainingPage() override;

    [[nodiscard]] ZLVArtTrainingViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] ZLVBaseSectionPage *sectionPage() const { return m_sectionPage; }
    [[nodiscard]] QLabel *cityLabel() const { return m_cityName; }
    [[nodiscard]] QWidget *cityArea() const { return m_cityArea; }
    [[nodiscard]] QWidget *searchBox() const { return m_searchBox; }

private:
    void locationChanged();

    QPointer<ZLVArtTrainingViewModel> m_viewModel;
    ZLVBaseSectionPage *m_sectionPage = nullptr;
    QLabel *m_cityName = nullptr;
    QWidget *m_cityArea = nullptr;
    QWidget *m_searchBox = nullptr;
};
