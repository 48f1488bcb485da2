/*
 * Lays out one programme card and keeps it in step with its own copy of a
 * ZLVSearchProgramViewModel. The constructor builds the lasting parts once, with one button per
 * group, and ends with refresh(), which sets what depends on the selected group and the folding:
 * card height, button colours and episode cells. A tap on a group or on "展开" changes the view
 * model, refreshes the card and then emits viewModelChanged, so a listener reading viewModel()
 * finds the new state. Taps that play something go to the view model without a refresh.
 */
#include "app/pages/search/ui/zlvsearchprogramitemwidget.h"

#include "app/pages/search/ui/zlvsearchanthologycell.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvvirtuallist.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "uikit/utils/zlvthememanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr int kPictureWidth = 230;
// This height and the group row's also enter heightFor(), so the layout and the computed card
// height change together.
constexpr int kPictureHeight = 120;
constexpr int kGroupRowHeight = 28;
constexpr int kCellSize = 54;

// Both styles share border width, padding and font size, so selecting a group changes colours
// without shifting the row.
QString groupButtonStyle(bool selected) {
    return selected ? u"QPushButton { background: #2196F3; color: white; border: 1px solid #2196F3;"
                      " border-radius: 4px; padding: 0 12px; font-size: 14px; }"_s
                    : u"QPushButton { background: white; color: black; border: 1px solid #dddddd;"
                      " border-radius: 4px; padding: 0 12px; font-size: 14px; }"_s;
}
} // namespace

ZLVSearchProgramItemWidget::ZLVSearchProgramItemWidget(const ZLVSearchProgramViewModel &viewModel,
                                                       QWidget *parent)
    : QWidget(parent)
    , m_viewModel(viewModel) {
    setObjectName(u"ZLVSearchProgramItemWidget"_s);

    m_picture = new ZlvNetworkImage(this);
    m_picture->setObjectName(u"searchProgramPicture"_s);
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    m_picture->setFit(ZlvNetworkImage::Fit::fitWidth);
    m_picture->setPlaceholder(ZLVSectionImages::kDefaultImage);
    m_picture->setErrorImage(ZLVSectionImages::kDefaultImage);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->setUrl(m_viewModel.imageUrl + ZLVSectionImages::kCardSuffix);
    connect(m_picture, &ZlvNetworkImage::clicked, this, [this] { m_viewModel.clickPlayNow(this); });

    auto *name = new ZlvElidedLabel(m_viewModel.programName, this);
    name->setObjectName(u"searchProgramName"_s);
    QFont nameFont = name->font();
    nameFont.setPixelSize(18);
    name->setFont(nameFont);
    name->setColor(ZLVThemeManager::shareInstance().fontColor());
    auto *desc = new ZlvElidedLabel(m_viewModel.programDesc, this);
    desc->setObjectName(u"searchProgramDesc"_s);
    desc->setMaxLines(2);
    desc->setFixedWidth(300);
    desc->setColor(ZLVThemeManager::shareInstance().fontDetailColor());
    m_play = new QPushButton(u"立即播放"_s, this);
    m_play->setObjectName(u"searchPlayNow"_s);
    m_play->setCursor(Qt::PointingHandCursor);
    m_play->setFixedHeight(32);
    m_play->setStyleSheet(u"QPushButton { background: #2196F3; color: white; font-size: 14px; border: none;"
                          " border-radius: 16px; padding: 0 20px; }"_s);
    connect(m_play, &QPushButton::clicked, this, [this] { m_viewModel.clickPlayNow(this); });

    auto *info = new QVBoxLayout();
    info->setContentsMargins(10, 0, 0, 0);
    info->setSpacing(0);
    info->addWidget(name);
    // This stretch and the one after the description share the spare height: the name stays at the
    // top, the button at the bottom, and at least 15 pixels remain above the description.
    info->addStretch(1);
    info->addSpacing(15);
    info->addWidget(desc);
    info->addStretch(1);
    info->addWidget(m_play, 0, Qt::AlignLeft);
    auto *head = new QHBoxLayout();
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(0);
    head->addWidget(m_picture, 0, Qt::AlignTop);
    head->addLayout(info, 1);

    m_groupRow = new QWidget(this);
    m_groupRow->setFixedHeight(kGroupRowHeight);
    m_groupLayout = new QHBoxLayout(m_groupRow);
    m_groupLayout->setContentsMargins(0, 0, 0, 0);
    m_groupLayout->setSpacing(10);
    // Buttons are added in group order, so a position in m_groupButtons is also the group's index,
    // as refresh() assumes when it marks the selected one.
    for (int index = 0; index < int(m_viewModel.groups.size()); ++index) {
        auto *button = new QPushButton(m_groupRow);
        button->setObjectName(u"searchGroupButton"_s);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(kGroupRowHeight);
        ZlvPlainText::setText(button, m_viewModel.groups[std::size_t(index)].groupName);
        // The refresh can run right inside the click, because the group buttons outlive it; the
        // "展开" cell does not and has to wait.
        connect(button, &QPushButton::clicked, this, [this, index] {
            m_viewModel.clickGroupButton(index);
            refresh();
            Q_EMIT viewModelChanged();
        });
        m_groupLayout->addWidget(button);
        m_groupButtons << button;
    }
    m_groupLayout->addStretch(1);
    // A hidden row takes no room in the layout, which matches heightFor() adding nothing for it
    // when there are no groups.
    m_groupRow->setVisible(!m_groupButtons.isEmpty());

    m_gridBox = new QWidget(this);
    m_grid = new ZlvVirtualList(Qt::Vertical, m_gridBox);
    m_grid->setObjectName(u"searchAnthologyGrid"_s);
    m_grid->setColumns(ZLVSearchProgramViewModel::kCellsPerRow);
    m_grid->setSpacing(5, 5);
    // Cells are 54 high with 5 between rows, so two rows take 54 + 5 + 54 = 113 pixels.
    m_grid->setItemExtent(kCellSize);
    auto *gridLayout = new QVBoxLayout(m_gridBox);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // Not aligned: an aligned item is never taller than the layout limit (524,287), which an
    // unfolded group can pass.
    gridLayout->addWidget(m_grid);
    gridLayout->addStretch(1);

    auto *divider = new ZlvCardBox(QColor(0xe0, 0xe0, 0xe0), 0, this);
    divider->setFixedHeight(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(head);
    column->addSpacing(20);
    column->addWidget(m_groupRow);
    // The card's height is fixed, and the grid box takes what the head, the gap, the group row and
    // the divider leave of it.
    column->addWidget(m_gridBox, 1);
    column->addWidget(divider);
    refresh();
}

ZLVSearchProgramItemWidget::~ZLVSearchProgramItemWidget() = default;

// m_expand is a QPointer: it turns null by itself when the list destroys the cell, so no dangling
// button is returned.
QPushButton *ZLVSearchProgramItemWidget::expandButton() const {
    return m_expand;
}

// Static, so that the page's list can ask for the height of a card that has not been made.
int ZLVSearchProgramItemWidget::heightFor(const ZLVSearchProgramViewModel &viewModel) {
    // A group without episodes still shows its buttons: the card never cuts them off.
    const int least = kPictureHeight + 20 + 1 + (viewModel.groups.empty() ? 0 : kGroupRowHeight);
    // The least height is 120 for the picture, 20 for the gap and 1 for the divider, so 141; with
    // groups the button row adds 28, giving 169.
    return std::max(viewModel.cardHeight(), least);
}

// Can be called again at any time after construction: it derives everything from m_viewModel and
// replaces the cells instead of adding to them.
void ZLVSearchProgramItemWidget::refresh() {
    setFixedHeight(heightFor(m_viewModel));
    for (int index = 0; index < m_groupButtons.size(); ++index)
        m_groupButtons[index]->setStyleSheet(groupButtonStyle(index == m_viewModel.selectedGroupIndex));

    // Forgotten before the cells are replaced; the function below sets it again if it makes the
    // button.
    m_expand = nullptr;
    // An index past the groups, such as 0 in a programme without groups, leads to a count of 0 and
    // an empty grid.
    const std::size_t group = std::size_t(m_viewModel.selectedGroupIndex);
    const int count = group < m_viewModel.groups.size() ? m_viewModel.showAnthologyCount : 0;
    // Cells are made as they come near the view, possibly well after this call, so group and index
    // are checked again against the view model as it is then.
    m_grid->setItems(count, [this, count, group](int index) -> QWidget * {
        if (group >= m_viewModel.groups.size() ||
            std::size_t(index) >= m_viewModel.groups[group].videos.size())
            return nullptr;
        // While the group is folded, its last cell is the button instead of an episode: with a
        // count of 20, indexes 0 to 18 are episodes and 19 is "展开".
        if (m_viewModel.isShowExpand && index == count - 1) {
            auto *expand = new QPushButton(u"展开"_s);
            expand->setObjectName(u"searchExpandButton"_s);
            expand->setCursor(Qt::PointingHandCursor);
            expand->setStyleSheet(u"QPushButton { background: transparent; border: none; color: #2196F3;"
                                  " font-size: 13px; }"_s);
            connect(expand, &QPushButton::clicked, this, [this] {
                // The view model changes at once and only the redraw waits. With the card as the
                // timer's context, the waiting call is dropped if the card is destroyed first.
                m_viewModel.clickExpandButton();
                // The button is one of the cells the refresh replaces.
                QTimer::singleShot(0, this, [this] {
                    refresh();
                    Q_EMIT viewModelChanged();
                });
            });
            m_expand = expand;
            return expand;
        }
        const SearchProgramVideo &video = m_viewModel.groups[group].videos[std::size_t(index)];
        // The number shown starts at 1, the index passed on at 0: the fifth episode shows 5 and
        // taps as 4.
        return new ZLVSearchAnthologyCell(index + 1, video,
                                          [this, index] { m_viewModel.clickAnthology(this, index); });
    });
}
