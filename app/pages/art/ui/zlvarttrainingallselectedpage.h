#pragma once

#include "app/pages/art/viewmodel/zlvarttraningallselectedviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class ZLVArtCategoryWidget;
class ZlvVirtualList;

// The art filter panel: the left list of the chosen tab (categories, districts or sort orders)
// and, on the right, the chip sections of the right side. Opens the category list when it is made.
class ZLVArtTrainingAllSelectedPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeftWidth = 150;
    static constexpr int kEntryHeight = 70;
    static constexpr QRgb kBackground = 0xFF1F1E23;

    // The panel shows `viewModel` (owned by its creator) and rebuilds on every notification.
    explicit ZLVArtTrainingAllSelectedPage(ZLVArtTraningAllSelectedViewModel *viewModel,
                                           QWidget *parent = nullptr);
    ~ZLVArtTrainingAllSelectedPage() override;

    [[nodiscard]] ZLVArtTraningAllSelectedViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] bool showsLoadingText() const;
    // The left entries' buttons and the chip sections shown, in order.
    // (The left buttons made: those near the list's view.)
    [[nodiscard]] QList<QPushButton *> entryButtons() const;
    [[nodiscard]] ZlvVirtualList *entryList() const { return m_left; }
    [[nodiscard]] QList<ZLVArtCategoryWidget *> chipSections() const;

    void rebuild();

private:
    void rebuildLeft();
    QWidget *buildEntry(int index);
    static void paintEntry(QWidget *cell, const ZLVArtCategoryWidgetViewModelItem &entry);
    void rebuildRight();

    QPointer<ZLVArtTraningAllSelectedViewModel> m_viewModel;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_loading = nullptr;
    QWidget *m_content = nullptr;
    ZlvVirtualList *m_left = nullptr;
    // The entries the left list was made for.
    std::vector<const ZLVArtCategoryWidgetViewModelItem *> m_shownEntries;
    QVBoxLayout *m_rightColumn = nullptr;
    // Views of the shown sections, kept while their section stays shown.
    std::map<const ZLVArtCategoryWidgetViewModel *, QPointer<ZLVArtCategoryWidget>> m_sectionViews;
    QList<QPointer<ZLVArtCategoryWidget>> m_sectionOrder;
};
