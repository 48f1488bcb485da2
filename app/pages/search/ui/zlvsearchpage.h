#pragma once

#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;
class ZlvVirtualList;
class ZLVSearchGridView;
class ZLVSearchProgramItemWidget;
class ZLVSearchViewModel;

// The search page (route "/search"): the programmes the service finds for the route's
// "searchText" ("Zelvo" when it is missing or empty), then the related and recommended videos.
// The title field starts empty; submitting it searches again on the same page.
class ZLVSearchPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 600;

    // Reads the route this page lives in (the builder's context is its parent).
    explicit ZLVSearchPage(QWidget *parent = nullptr);
    ~ZLVSearchPage() override;

    [[nodiscard]] const QString &searchText() const { return m_searchText; }
    [[nodiscard]] ZLVSearchViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] QLineEdit *searchField() const { return m_field; }
    [[nodiscard]] QLabel *loadingText() const { return m_loading; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    // The programme cards made (those near the view), top to bottom.
    [[nodiscard]] QList<ZLVSearchProgramItemWidget *> programCards() const;
    [[nodiscard]] ZlvVirtualList *programList() const { return m_programs; }
    // Null until the first result shows.
    [[nodiscard]] ZLVSearchGridView *gridView() const { return m_gridView; }

private:
    void rebuild();
    void submit();

    QString m_searchText;
    ZLVSearchViewModel *m_viewModel = nullptr;
    QLineEdit *m_field = nullptr;
    QLabel *m_loading = nullptr;
    QScrollArea *m_scroll = nullptr;
    ZlvVirtualList *m_programs = nullptr;
    // One per programme of the result; a card made again starts from its programme's state.
    std::vector<ZLVSearchProgramViewModel> m_programModels;
    QVBoxLayout *m_column = nullptr;
    ZLVSearchGridView *m_gridView = nullptr;
};
