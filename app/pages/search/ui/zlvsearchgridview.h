#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class SearchGridViewViewModel;
class ZLVSearchViewModel;
class ZlvFitGrid;

// The related-video grid and the "猜你喜欢" grid below the programme cards. It owns its grid
// view model, made when the block first shows, so the recommendations are asked for once per
// page; the related cards follow the search page's current result.
class ZLVSearchGridView final : public QWidget {
    Q_OBJECT
public:
    ZLVSearchGridView(ZLVSearchViewModel *searchViewModel, QWidget *parent = nullptr);
    ~ZLVSearchGridView() override;

    [[nodiscard]] SearchGridViewViewModel *viewModel() const { return m_viewModel; }
    [[nodiscard]] ZlvFitGrid *relationGrid() const { return m_relationGrid; }
    [[nodiscard]] ZlvFitGrid *likeGrid() const { return m_likeGrid; }
    [[nodiscard]] QWidget *relationBox() const { return m_relationBox; }
    [[nodiscard]] QWidget *likeBox() const { return m_likeBox; }

    void rebuild();

private:
    SearchGridViewViewModel *m_viewModel = nullptr;
    QWidget *m_relationBox = nullptr;
    ZlvFitGrid *m_relationGrid = nullptr;
    QWidget *m_likeBox = nullptr;
    ZlvFitGrid *m_likeGrid = nullptr;
};
