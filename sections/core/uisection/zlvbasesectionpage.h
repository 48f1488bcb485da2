#pragma once

#include "sections/core/uisection/viewmodel/zlvbaseviewmodel.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class ZLVSectionSpacer;
class ZLVSectionView;

// A page that shows a page view model as one vertical list: a view per section (through the
// section centre) and a spacer 100 high at the end, or the text "没有数据" while the view model
// has no sections. Entries are built as they scroll into view. When the view model notifies, the
// views of sections that still stand in the list are kept (moved to their new place), so
// players, focus and the scroll position survive; only new sections get new views.
class ZLVBaseSectionPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpacerHeight = 100;
    // How far below the visible part entries are built ahead of scrolling.
    static constexpr int kBuildAhead = 250;

    // Takes the view model (it is disposed with the page) and calls its excuteInit without
    // arguments.
    explicit ZLVBaseSectionPage(ZLVBaseViewModel *viewModel, QWidget *parent = nullptr);
    ~ZLVBaseSectionPage() override;

    [[nodiscard]] ZLVBaseViewModel *viewModel() const { return m_viewModel; }

    // The entries built so far, in list order: section views, then the spacer once reached.
    [[nodiscard]] QList<ZLVSectionView *> sections() const;
    // Sections of the last build plus the spacer; 0 while the page shows "没有数据".
    [[nodiscard]] int entryCount() const;
    [[nodiscard]] bool showsEmptyText() const;
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scrollArea; }

    // Reads the view model's sections again; runs on every notification.
    void rebuild();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        std::shared_ptr<ZLVGlobalSectionViewModelBase> viewModel;
        ZLVSectionView *view = nullptr;
    };

    void buildUpTo(std::size_t count);
    // Adds `view` at the end of the column, before its closing stretch.
    void appendToColumn(QWidget *view);
    void buildVisible();
    [[nodiscard]] int builtHeight() const;
    [[nodiscard]] std::size_t builtCount() const;

    ZLVBaseViewModel *m_viewModel = nullptr;
    QStackedLayout *m_stack = nullptr;
    QLabel *m_emptyText = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_column = nullptr;
    QVBoxLayout *m_columnLayout = nullptr;
    ZLVSectionSpacer *m_spacer = nullptr;
    std::vector<Entry> m_entries;
    bool m_building = false;
};
