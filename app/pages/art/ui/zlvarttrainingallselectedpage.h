#pragma once

#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>

class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class ZLVArtCategoryWidget;

// The art filter panel: the left list of the chosen tab (categories, districts or sort orders)
// and, on the right, the chip sections of the right side. Opens the category list when it is made.
class ZLVArtTrainingAllSelectedPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftWidth = 150;
    static constexpr int kEntryHeight = 70;
    static inline const QString kBackground = QStringLiteral("#1f1e23");

    // The panel shows `viewModel` (owned by its creator) and rebuilds on every notification.
    explicit ZLVArtTrainingAllSelectedPage(ZLVArtTraningAllSelectedViewModel *viewModel,
                                           QWidget *parent = nullptr);
    ~ZLVArtTrainingAllSelectedPage() override;

    [[nodiscard]] ZLVArtTraningAllSelectedViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] bool showsLoadingText() const;
    // The left entries' buttons and the chip sections shown, in order.
    [[nodiscard]] QList<QPushButton *> entryButtons() const { return m_entryButtons; }
    [[nodiscard]] QList<ZLVArtCategoryWidget *> chipSections() const;

    void rebuild();

private:
    void rebuildLeft();
    void rebuildRight();

    QPointer<ZLVArtTraningAllSelectedViewModel> m_viewModel;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_loading = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_leftColumn = nullptr;
    QVBoxLayout *m_rightColumn = nullptr;
    QList<QPushButton *> m_entryButtons;
    // Views of the shown sections, kept while their section stays shown.
    std::map<const ZLVArtCategoryWidgetViewModel *, QPointer<ZLVArtCategoryWidget>> m_sectionViews;
    QList<QPointer<ZLVArtCategoryWidget>> m_sectionOrder;
};
