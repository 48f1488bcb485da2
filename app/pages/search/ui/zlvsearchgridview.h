#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class SearchGridViewViewModel;
class ZLVSearchViewModel;
class ZlvVirtualList;

// The related-video grid and the "猜你喜欢" grid below the programme cards. It owns its grid
// view model, made when the block first shows, so the recommendations are asked for once per
// page; the related cards follow the search page's current result. Only the cards near the page's
// view are made.
class ZLVSearchGridView final : public QWidget {
    Q_OBJECT
public:
    ZLVSearchGridView(ZLVSearchViewModel *searchViewModel, QWidget *parent = nullptr);
    ~ZLVSearchGridView() override;

    [[nodiscard]] SearchGridViewViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] ZlvVirtualList *relationGrid() const { return m_relationGrid; }
    [[nodiscard]] ZlvVirtualList *likeGrid() const { return m_likeGrid; }
    [[nodiscard]] QWidget *relationBox() const { return m_relationBox; }
    [[nodiscard]] QWidget *likeBox() const { return m_likeBox; }

    void rebuild();

private:
    SearchGridViewViewModel *m_viewModel = nullptr;
    QWidget *m_relationBox = nullptr;
    ZlvVirtualList *m_relationGrid = nullptr;
    QWidget *m_likeBox = nullptr;
    ZlvVirtualList *m_likeGrid = nullptr;
};
