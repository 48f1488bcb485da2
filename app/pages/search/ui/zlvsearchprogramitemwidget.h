#pragma once

#include "app/pages/search/viewmodel/zlvsearchprogramviewmodel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QPushButton;
class ZlvNetworkImage;
class ZlvVirtualList;

// One programme card of the search page: picture, name, description and "立即播放", the group
// buttons and the episode cells of the selected group (folded to 19 and "展开" from 20 on).
// The card is as high as its view model says: the episode grid's height plus 150. Only the cells
// near the page's view are made, so an unfolded group of any length costs a few screens of them.
class ZLVSearchProgramItemWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ZLVSearchProgramItemWidget(const ZLVSearchProgramViewModel &viewModel,
                                        QWidget *parent = nullptr);
    ~ZLVSearchProgramItemWidget() override;

    [[nodiscard]] const ZLVSearchProgramViewModel &viewModel() const { return m_viewModel; }
    [[nodiscard]] ZlvNetworkImage *picture() const { return m_picture; }
    [[nodiscard]] QPushButton *playButton() const { return m_play; }
    [[nodiscard]] const QList<QPushButton *> &groupButtons() const { return m_groupButtons; }
    [[nodiscard]] ZlvVirtualList *anthologyGrid() const { return m_grid; }
    // The "展开" cell while the group is folded and the cell is made, else null.
    [[nodiscard]] QPushButton *expandButton() const;

    // Refreshes the card from its view model.
    void refresh();
    // The height a card of that view model takes.
    [[nodiscard]] static int heightFor(const ZLVSearchProgramViewModel &viewModel);

Q_SIGNALS:
    // After a tap changed the view model (group, folding).
    void viewModelChanged();

private:
    ZLVSearchProgramViewModel m_viewModel;
    ZlvNetworkImage *m_picture = nullptr;
    QPushButton *m_play = nullptr;
    QWidget *m_groupRow = nullptr;
    QHBoxLayout *m_groupLayout = nullptr;
    QList<QPushButton *> m_groupButtons;
    QWidget *m_gridBox = nullptr;
    ZlvVirtualList *m_grid = nullptr;
    QPointer<QPushButton> m_expand;
};
