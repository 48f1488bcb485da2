#pragma once

#include "platform/core/zlvjson.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedLayout;
class ZLVArtTrainingAllSelectedPage;
class ZLVArtTrainingSearchViewModel;
class ZLVBaseSectionPage;

// The art organisation search ("kZLVArtTrainingSearchPage"): a search field, the three filter
// tabs, and below them either the results or the filter panel, both kept alive. Route arguments:
// "searchText" and "categoryFirst", texts, each optional, for the first search.
class ZLVArtTrainingSearchPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabRowHeight = 50;

    // `context` is the builder's context (the route that holds the page).
    explicit ZLVArtTrainingSearchPage(QWidget *context = nullptr);
    ~ZLVArtTrainingSearchPage() override;

    [[nodiscard]] ZLVArtTrainingSearchViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] const ZlvJson &routeArguments() const { return m_routeArguments; }
    [[nodiscard]] QLineEdit *searchField() const { return m_searchField; }
    [[nodiscard]] QList<QWidget *> tabs() const { return m_tabs; }
    [[nodiscard]] ZLVBaseSectionPage *results() const { return m_results; }
    [[nodiscard]] ZLVArtTrainingAllSelectedPage *panel() const { return m_panel; }
    [[nodiscard]] QWidget *shownView() const;

private:
    void rebuild();
    QWidget *_buildTopTabInfoWidget(ZLVArtTrainingSearchViewModel *viewModel);
    void styleTabs();

    ZLVArtTrainingSearchViewModel *m_viewModel = nullptr;
    ZlvJson m_routeArguments = ZlvJson::object();
    QLineEdit *m_searchField = nullptr;
    QList<QWidget *> m_tabs;
    QList<QLabel *> m_tabTitles;
    QList<QWidget *> m_tabUnderlines;
    QStackedLayout *m_stack = nullptr;
    QWidget *m_stackHost = nullptr;
    ZLVBaseSectionPage *m_results = nullptr;
    ZLVArtTrainingAllSelectedPage *m_panel = nullptr;
};
