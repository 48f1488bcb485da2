/*
 * Builds the whole page as one scrolled column and replaces that column whenever its data or the
 * room for it changes. A notice from the page's view model rebuilds at once, a session change
 * first asks that view model to update, and resize or show events go through a deferred check.
 * Each build first settles the window width and whether the function grid lies beside the user
 * block, because the widget builders read both. The group panels share one builder, and taps on
 * tiles and counters meet in one method that signs out, jumps or pushes a page.
 */
#include "account/mine/ui/zlvminescreenpadpage.h"

#include "account/mine/ui/zlvminesignoutdialog.h"
#include "account/mine/ui/zlvminetaparea.h"
#include "account/mine/viewmodel/zlvmineipadviewmodel.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvdialogoptions.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvtap.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"
#include "sections/core/uisection/zlvglobalsectiontemplateprogramme.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The widths and insets here feed both the layouts and the arithmetic in
// functionGridFitsBesideUser(). Changing one moves the drawn panel and the fit decision together;
// a literal written into only one of them would let the two drift apart.
constexpr int kUserBlockWidth = 280;
// What the desktop's tab column and margins take from the window beside the user block.
constexpr int kDesktopSideWidth = 120;
// The top area's inset, a group panel's clearance on either side and its content inset.
constexpr int kTopInset = 20;
constexpr int kPanelClear = 20;
constexpr int kPanelInset = 30;
// A tile's clearance on either side of its content.
constexpr int kTileClear = 20;

// HexArgb writes the alpha first, as #AARRGGBB, a form Qt style sheets read. A half-transparent
// black becomes "#80000000", whereas the default name() would drop the alpha.
QString colorText(const QColor &color) {
    return color.name(QColor::HexArgb);
}

QLabel *textLabel(const QString &text, const QColor &color, int pixels, QWidget *parent) {
    QLabel *label = ZlvPlainText::label(text, parent);
    label->setStyleSheet(
        u"color: %1; font-size: %2px; background: transparent;"_s.arg(colorText(color)).arg(pixels));
    return label;
}

// A rounded box in `background` with `margins` around it; its content goes into the returned box.
QWidget *panel(const QColor &background, const QMargins &margins, ZlvCardBox *&box, QWidget *parent) {
    // The wrapper carries the margins and is what the caller places in a layout; the box inside
    // has no layout yet, so the caller creates one on it. A null parent is fine as long as the
    // wrapper is then added to a layout, which takes it over.
    auto *wrapper = new QWidget(parent);
    auto *outer = new QVBoxLayout(wrapper);
    outer->setContentsMargins(margins);
    box = new ZlvCardBox(background, 7, wrapper);
    box->setObjectName(u"minePanel"_s);
    outer->addWidget(box);
    return wrapper;
}
} // namespace

ZLVMineScreenPadPage::ZLVMineScreenPadPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"mineScreenPadPage"_s);
    // The page alone paints the background. The viewport, and later the content, are kept from
    // filling theirs so that this colour shows between the panels.
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, ZLVThemeManager::shareInstance().backgroundColor());
    setPalette(page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scroll = new ZlvScrollArea(this);
    m_scroll->setObjectName(u"mineScroll"_s);
    m_scroll->viewport()->setAutoFillBackground(false);
    layout->addWidget(m_scroll);

    // The view model has to exist before the first build() below, which reads its groups without
    // checking for null.
    m_viewModel = std::make_unique<ZLVMineIpadViewModel>();
    m_viewModel->addListener(this, [this] { build(); });
    // A session change does not rebuild directly: it goes to the view model, whose own notice then
    // leads to build() through the listener above.
    ZLVUserInfoViewModel::shareInstance().addListener(this, [this] {
        qInfo().noquote() << u"鉴定到 ZLVUserInfoViewModel.shareInstance 数据发生变化"_s;
        m_viewModel->updateFetchUserInfos();
    });
    // The window can change size without a resize event on this page, so its signal is followed
    // too. Both may fire for one change; scheduleBuild() folds them into one.
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] { scheduleBuild(); });
    build();
}

// Defaulted here and not in the header, where ZLVMineIpadViewModel is only declared: the
// unique_ptr needs the complete type to delete it.
ZLVMineScreenPadPage::~ZLVMineScreenPadPage() = default;

void ZLVMineScreenPadPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    scheduleBuild();
}

// Once the page is visible, functionGridFitsBesideUser() measures its real width instead of an
// estimate, so the choice made in the constructor is checked again.
void ZLVMineScreenPadPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    scheduleBuild();
}

// Size changes come in bursts: one build after them, and only when the window really changed.
void ZLVMineScreenPadPage::scheduleBuild() {
    if (m_buildScheduled)
        return;
    // Set until the timer fires, so further calls in the same burst return at once. The zero
    // timeout runs after the pending events, and with the page as its context it is dropped if the
    // page is destroyed first.
    m_buildScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before building, so that a size change caused by the build itself can schedule
        // another check.
        m_buildScheduled = false;
        // The second test catches a page whose own width changed while the window stayed the same,
        // as when it is first laid out. If neither differs, the present content stays and nothing
        // is rebuilt.
        if (ZlvWindow::size() != m_builtFor || functionGridFitsBesideUser() != m_gridBesideUser)
            build();
    });
}

void ZLVMineScreenPadPage::build() {
    const QSize window = ZlvWindow::size();
    // These members are set before any widget is made: the builders below size tiles by
    // m_screenWidth and place the grid by m_gridBesideUser, and scheduleBuild() later compares
    // against m_builtFor.
    m_builtFor = window;
    m_screenWidth = window.width();
    m_isLandscape = window.width() > window.height();
    m_gridBesideUser = functionGridFitsBesideUser();

    // Read before the content is exchanged, because setWidget() puts the scroll bar back to the
    // top.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // The old content may hold the tile whose tap led here: it goes once that tap is over.
    if (QWidget *old = m_scroll->takeWidget()) {
        // takeWidget() hands ownership over, so the old content must be deleted here. Left in
        // place, it would be deleted at once by setWidget(), possibly in the middle of its own
        // click signal.
        old->hide();
        old->deleteLater();
    }
    auto *content = new QWidget(this);
    content->setObjectName(u"mineContent"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(0);
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();

    // This already includes the function grid when m_gridBesideUser is set; the panel further down
    // is its counterpart, so the grid appears exactly once.
    column->addWidget(_buildTopWidget());
    if (QWidget *counters = _buildUserInfoFunctionWidget())
        column->addWidget(counters);
    if (!m_gridBesideUser)
        column->addWidget(_buildSubmoduleFunctionWidget(*m_viewModel->submoduleFunctionViewModel(),
                                                        theme.cardBackgroundColor()));
    // Without a history the card shows nothing, not even its box.
    if (m_viewModel->historyViewModel())
        column->addWidget(buildHistoryCard());
    column->addWidget(
        _buildSubmoduleFunctionWidget(*m_viewModel->orderViewModel(), theme.cardBackgroundColor()));
    column->addWidget(
        _buildSubmoduleFunctionWidget(*m_viewModel->serviceViewModel(), theme.cardBackgroundColor()));
    column->addStretch(1);
    m_scroll->setWidget(content);
    // Must follow setWidget(), which switches autoFillBackground on for the widget it is given.
    content->setAutoFillBackground(false);
    // The bar clamps the value to its range, so if the new content is shorter than the old offset
    // the page ends up at its bottom.
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

qreal ZLVMineScreenPadPage::minTileWidth(const std::vector<ZLVSubmoduleFunctionItem> &items) const {
    // Has to match the 16 pixel caption made for the tiles in _buildSubmoduleFunctionWidget(),
    // otherwise the measured width is not the drawn one.
    QFont captionFont = font();
    captionFont.setPixelSize(16);
    const QFontMetricsF captionMetrics(captionFont);
    // Starts at the icon's width of 41, so a tile with a short title, or an empty list, still
    // leaves room for the icon.
    qreal widestCaption = 41;
    for (const ZLVSubmoduleFunctionItem &item : items)
        widestCaption = std::max(widestCaption, captionMetrics.horizontalAdvance(item.title));
    // A widest caption of 63.2 gives 64 + 2 * 20 + 2 = 106; with no items the result is 41 + 40 +
    // 2 = 83. Rounding up and the 2 spare pixels keep a fractional text width from being cut.
    return std::ceil(widestCaption) + 2 * kTileClear + 2;
}

// Beside the user block of a small window a single column of tiles would stand there with a blank
// beside it: the grid goes below the counters once fewer tiles than its group's columns fit in a row.
bool ZLVMineScreenPadPage::functionGridFitsBesideUser() const {
    const QSize window = ZlvWindow::size();
    // A square window counts as high, so the grid goes below there as well.
    if (window.width() <= window.height())
        return false;
    // The page's own width once it is laid out; before, what the window leaves it.
    int pageWidth = window.width() - (ZlvPlatform::isDesktop() ? kDesktopSideWidth : 0);
    if (isVisible())
        pageWidth = width();
    // Takes off everything that stands beside the tiles in the row. A desktop window 1280 wide,
    // not yet shown, gives 1280 - 120 = 1160 for the page and 1160 - 40 - 280 - 40 - 60 = 740 for
    // the grid.
    const int gridWidth = pageWidth - 2 * kTopInset - kUserBlockWidth - 2 * kPanelClear - 2 * kPanelInset;
    const ZLVSubmoduleFunctionViewModel &group = *m_viewModel->submoduleFunctionViewModel();
    const std::vector<ZLVSubmoduleFunctionItem> &items = group.items();
    // A group with fewer items than columns needs only one tile per item: 5 columns and 3 items
    // want 3. An empty group or a column count of 0 still yields 1.
    const int wanted = std::max(1, std::min(group.columns(), int(items.size())));
    // With tiles of at least 106, four of them need 424: a grid width of 740 takes them, while a
    // 700 wide desktop window leaves only 160 and sends the grid below the counters.
    return gridWidth >= wanted * minTileWidth(items);
}

QWidget *ZLVMineScreenPadPage::_buildTopWidget() {
    qInfo().noquote() << u"----update mine info"_s;
    const ZLVUserInfoViewModel &session = ZLVUserInfoViewModel::shareInstance();
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    auto *top = new QWidget;
    top->setObjectName(u"mineTop"_s);
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(kTopInset, kTopInset, kTopInset, kTopInset);
    column->setSpacing(0);

    // The button is fixed at 100 by 74 around a 25 pixel icon, so the area that takes a tap is
    // much larger than the picture.
    auto *qr = new QToolButton(top);
    qr->setObjectName(u"mineQrButton"_s);
    qr->setAutoRaise(true);
    ZlvTap::takeDoubleClickAsOneTap(qr);
    qr->setCursor(Qt::PointingHandCursor);
    qr->setIcon(ZlvAssets::pixmap(u"assets/account/images/icon_HD_homeTop_qr.png"_s));
    qr->setIconSize(QSize(25, 25));
    qr->setFixedSize(100, 74);
    qr->setStyleSheet(u"QToolButton { border: none; background: transparent; }"_s);
    connect(qr, &QToolButton::clicked, this, [this] { jump(u"home/scancode"_s); });
    column->addWidget(qr, 0, Qt::AlignRight);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    column->addLayout(row);

    auto *block = new QWidget(top);
    block->setFixedWidth(kUserBlockWidth);
    auto *blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(0, 0, 0, 0);
    blockColumn->setSpacing(10);

    auto *userRow = new ZLVMineTapArea(block);
    userRow->setObjectName(u"mineUserRow"_s);
    // Taken at build time and captured by value, so the row acts on the state it was drawn with; a
    // later build makes a new row with a new value.
    const bool named = session.babyName().has_value();
    // Three outcomes in this order: with a name shown the tap does nothing, with a failed user
    // query that can be repeated it only repeats it, and otherwise it opens the login.
    connect(userRow, &ZLVMineTapArea::clicked, this, [this, named] {
        if (named)
            return;
        // A token whose user has not come (the service was away): the user is asked for again,
        // and nothing opens; the row shows the user once the answer is in.
        if (ZLVUserInfoViewModel::shareInstance().queryMesUserInfoAfterFailure())
            return;
        jump(u"mine/tologin"_s);
    });
    auto *userLayout = new QHBoxLayout(userRow);
    userLayout->setContentsMargins(0, 0, 0, 0);
    userLayout->setSpacing(8);
    auto *avatar = new ZlvNetworkImage(userRow);
    avatar->setObjectName(u"mineAvatar"_s);
    avatar->setFixedSize(88, 88);
    avatar->setCircle(true);
    avatar->setFit(ZlvNetworkImage::Fit::cover);
    avatar->setPlaceholder(u"assets/images/defaultImage.jpg"_s);
    // Lets presses on the picture through to the row; the avatar would otherwise be a spot where
    // the row's click does not start. The two labels below get the same treatment, while the VIP
    // button keeps its own clicks.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    avatar->setUrl(session.userIcon());
    userLayout->addWidget(avatar, 0, Qt::AlignVCenter);

    auto *userColumn = new QVBoxLayout;
    userColumn->setSpacing(4);
    userColumn->addStretch(1);
    QLabel *name = textLabel(session.babyName().value_or(u"请先登录"_s), theme.fontColor(), 16, userRow);
    name->setObjectName(u"mineName"_s);
    // The profile may be absent, and then the label shows its prefix with nothing after it.
    const auto &profile = session.mesUserInfo();
    QLabel *zelId =
        textLabel(u"ZelvoID："_s + (profile ? profile->zelId : QString()), theme.fontColor(), 14, userRow);
    zelId->setObjectName(u"mineZelId"_s);
    auto *vip = new QPushButton(session.isVip() ? u"续费"_s : u"开通会员"_s, userRow);
    vip->setObjectName(u"mineVipButton"_s);
    vip->setCursor(Qt::PointingHandCursor);
    ZlvTap::takeDoubleClickAsOneTap(vip);
    vip->setFixedHeight(30);
    vip->setStyleSheet(u"QPushButton { background: white; border: none; border-radius: 15px; padding: 0 15px;"
                       " color: %1; font-size: 14px; }"_s.arg(colorText(theme.fontColor())));
    connect(vip, &QPushButton::clicked, this, [this] { jump(u"mine/zelvovippage"_s); });
    for (QLabel *label : {name, zelId})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    userColumn->addWidget(name);
    userColumn->addWidget(zelId);
    userColumn->addSpacing(4);
    userColumn->addWidget(vip, 0, Qt::AlignLeft);
    userColumn->addStretch(1);
    userLayout->addLayout(userColumn, 1);
    blockColumn->addWidget(userRow);

    QLabel *signature = textLabel(u"这位神秘的宝宝，还没有个性签名"_s, theme.fontDetailColor(), 14, block);
    signature->setWordWrap(true);
    blockColumn->addWidget(signature);
    row->addWidget(block, 0, Qt::AlignTop);

    if (m_gridBesideUser) {
        // This width serves only as the basis for the widest tile, not as the panel's size, which
        // the layout decides. At 1280 on the desktop it is 1280 - 280 - 120 = 880, so a group of 4
        // columns has tiles of at most 220.
        const double width = ZlvPlatform::isDesktop() ? m_screenWidth - kUserBlockWidth - kDesktopSideWidth
                                                      : m_screenWidth - kUserBlockWidth;
        // The transparent box lets the page colour through, so the grid looks like part of the top
        // area and not like a card.
        row->addWidget(
            _buildSubmoduleFunctionWidget(*m_viewModel->submoduleFunctionViewModel(), Qt::transparent, width),
            1, Qt::AlignTop);
    } else {
        // Takes up the rest of the row so that the user block stays at the left.
        row->addStretch(1);
    }
    return top;
}

QWidget *ZLVMineScreenPadPage::_buildUserInfoFunctionWidget() {
    const ZLVSubmoduleFunctionViewModel &counters = *m_viewModel->userInfoFunctionViewModel();
    // Null tells build() to leave the panel out altogether.
    if (counters.items().empty())
        return nullptr;
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    ZlvCardBox *box = nullptr;
    QWidget *wrapper = panel(theme.cardBackgroundColor(), QMargins(20, 0, 20, 0), box, nullptr);
    wrapper->setObjectName(u"mineCounters"_s);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *grid = new ZlvFitGrid(box);
    grid->setObjectName(u"mineCounterGrid"_s);
    // A quarter of the window at most: 320 in a window 1280 wide.
    grid->setMaxItemWidth(m_screenWidth / 4);
    grid->setItemHeight(70);
    // The column takes the height the grid needs at its real width, not at its narrowest.
    grid->setMinimumHeight(1);
    // Copied, and copied again into the tile maker, so that the tiles do not depend on the view
    // model's list staying unchanged. The theme is captured by reference because it is the shared
    // manager, not an object of this method.
    const std::vector<ZLVSubmoduleFunctionItem> items = counters.items();
    grid->setItems(int(items.size()), [this, items, &theme](int index) -> QWidget * {
        const ZLVSubmoduleFunctionItem &item = items[std::size_t(index)];
        auto *tile = new ZLVMineTapArea;
        tile->setObjectName(u"mineCounter"_s);
        auto *row = new QHBoxLayout(tile);
        row->setContentsMargins(20, 10, 20, 10);
        row->setSpacing(5);
        row->addStretch(1);
        row->addWidget(textLabel(item.title + u"："_s, theme.fontColor(), 18, tile));
        row->addWidget(textLabel(QString::number(item.count), theme.fontDetailColor(), 20, tile));
        row->addStretch(1);
        // The connection keeps its own copy of the item. tapItem() takes it by reference, which
        // stays valid even if the tap leads to a rebuild, since build() deletes the old tiles only
        // later.
        connect(tile, &ZLVMineTapArea::clicked, this, [this, item] { tapItem(item); });
        return tile;
    });
    layout->addWidget(grid);
    return wrapper;
}

QWidget *ZLVMineScreenPadPage::_buildSubmoduleFunctionWidget(const ZLVSubmoduleFunctionViewModel &group,
                                                             const QColor &background, double width) {
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();
    ZlvCardBox *box = nullptr;
    QWidget *wrapper = panel(background, QMargins(kPanelClear, 10, kPanelClear, 0), box, nullptr);
    wrapper->setObjectName(u"mineGroup"_s);
    // Every group panel has the same object name; this property is what tells one from another.
    wrapper->setProperty("groupTitle", group.title().value_or(QString()));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(kPanelInset, 10, kPanelInset, 10);
    layout->setSpacing(0);

    const QString title = group.title().value_or(QString());
    const QString more = group.moreLabel().value_or(QString());
    // Without a title and a label for the button there is no header row, so the grid starts right
    // under the box's inset. With only the button, the stretch still pushes it to the right.
    if (!title.isEmpty() || !more.isEmpty()) {
        auto *header = new QHBoxLayout;
        if (!title.isEmpty())
            header->addWidget(textLabel(title, theme.fontColor(), 20, box));
        header->addStretch(1);
        if (!more.isEmpty()) {
            auto *button = new QPushButton(box);
            button->setObjectName(u"mineMoreButton"_s);
            ZlvTap::takeDoubleClickAsOneTap(button);
            ZlvPlainText::setText(button, more);
            button->setCursor(Qt::PointingHandCursor);
            button->setStyleSheet(
                u"QPushButton { border: none; background: transparent; color: %1; font-size: 16px;"
                " padding: 8px; }"_s.arg(colorText(theme.fontColor())));
            // Copied out because `group` is only borrowed for this call, while the button lives on
            // until the next build.
            const QString link = group.jumpUrl().value_or(QString());
            connect(button, &QPushButton::clicked, this,
                    [link] { ZLVMethodChannel::instance().excuteJumpWithRoutePath(link); });
            header->addWidget(button);
        }
        layout->addLayout(header);
    }

    auto *grid = new ZlvFitGrid(box);
    grid->setObjectName(u"mineTileGrid"_s);
    // The default of -1 means the panel spans the page, and the window's width is the basis; only
    // the grid beside the user block passes a width.
    const double panelWidth = width < 0 ? m_screenWidth : width;
    // The lower bound of 1 keeps a group without a column count from dividing by zero.
    grid->setMaxItemWidth(panelWidth / std::max(1, group.columns()));
    grid->setItemHeight(100);
    grid->setMinimumHeight(1);
    const std::vector<ZLVSubmoduleFunctionItem> items = group.items();
    // In a narrow panel the grid takes a column away before a tile would cut its title.
    grid->setMinItemWidth(minTileWidth(items));
    grid->setItems(int(items.size()), [this, items, &theme](int index) -> QWidget * {
        const ZLVSubmoduleFunctionItem &item = items[std::size_t(index)];
        auto *tile = new ZLVMineTapArea;
        tile->setObjectName(u"mineTile"_s);
        tile->setProperty("title", item.title);
        auto *column = new QVBoxLayout(tile);
        column->setContentsMargins(kTileClear, 10, kTileClear, 10);
        column->setSpacing(5);
        auto *icon = new QLabel(tile);
        const QPixmap picture = ZlvAssets::pixmap(item.icon);
        // A picture that could not be loaded is not scaled; the label keeps its width of 41, and
        // the caption below still names the tile.
        if (!picture.isNull())
            icon->setPixmap(picture.scaledToWidth(41, Qt::SmoothTransformation));
        icon->setFixedWidth(41);
        icon->setAlignment(Qt::AlignCenter);
        // This stretch and the one at the end share the spare height, which centres icon and
        // caption in the tile's 100 pixels.
        column->addStretch(1);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        QLabel *caption = textLabel(item.title, theme.fontColor(), 16, tile);
        caption->setAlignment(Qt::AlignCenter);
        column->addWidget(caption, 0, Qt::AlignHCenter);
        column->addStretch(1);
        connect(tile, &ZLVMineTapArea::clicked, this, [this, item] { tapItem(item); });
        return tile;
    });
    layout->addWidget(grid);
    return wrapper;
}

QWidget *ZLVMineScreenPadPage::buildHistoryCard() {
    ZlvCardBox *box = nullptr;
    QWidget *wrapper =
        panel(ZLVThemeManager::shareInstance().cardBackgroundColor(), QMargins(20, 10, 20, 0), box, nullptr);
    wrapper->setObjectName(u"mineHistory"_s);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(20, 10, 20, 10);
    // Relies on build() calling this method only when historyViewModel() is not null.
    layout->addWidget(new ZLVGlobalSectionTemplateProgramme(m_viewModel->historyViewModel(), box));
    return wrapper;
}

void ZLVMineScreenPadPage::tapItem(const ZLVSubmoduleFunctionItem &item) {
    // Tested before anything else, so a sign-out item asks for confirmation whatever its
    // localRoute holds and never reaches the route channel.
    if (item.route == u"signout"_s) {
        qInfo().noquote() << u"点击退出登录"_s;
        showSignOutConfirmation();
        return;
    }
    // Items without a local route go to the channel without a look at the session here; the token
    // test below concerns only pages pushed by this navigator.
    if (!item.localRoute) {
        ZLVMethodChannel::instance().excuteJumpWithRoutePath(item.route);
        return;
    }
    // An empty token replaces the wanted page with the login check, and the item's own route is
    // not remembered.
    if (ZLVUserInfoViewModel::shareInstance().token().isEmpty()) {
        jump(u"mine/checklogin"_s);
        return;
    }
    ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), *item.localRoute);
}

void ZLVMineScreenPadPage::showSignOutConfirmation() {
    ZlvDialogOptions options;
    options.name = u"mineSignOut"_s;
    ZlvNavigator::showDialog(
        this,
        [](QWidget *context) -> QWidget * {
            // Guards against the route being gone by the time a button is clicked: the pointer
            // then reads null and closing does nothing.
            const QPointer<QWidget> route(context);
            return new ZLVMineSignOutDialog(
                [route] {
                    auto *dialog = qobject_cast<ZlvRoute *>(route.data());
                    // Removes this very route instead of whatever lies on top of the navigator.
                    if (dialog && dialog->navigator())
                        dialog->navigator()->removeRoute(dialog);
                },
                [] { ZLVUserInfoViewModel::shareInstance().excuteExitAndUpdate([] {}); }, context);
        },
        options);
}

// For the fixed paths written in this class; routes that come with an item or a group go through
// excuteJumpWithRoutePath() instead.
void ZLVMineScreenPadPage::jump(const QString &path) {
    ZLVMethodChannel::instance().excuteJumpWithAppPath(path);
}
