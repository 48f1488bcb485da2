/*
 * Builds the coins page anew from the view model on each notice and keeps a sign-in popup in step
 * with it. A tap on a day goes to the view model, whose callback sets m_showSigninSuccess and
 * rebuilds; the body is made first because it refills m_tomorrowItem, which showPopup() then
 * reads. Closing the popup clears the flag and runs showPopup() again, which drops it. As the
 * popup normally lies in the root navigator and not in this page, placePopup() has to follow the
 * page's visibility and the destructor has to delete it.
 */
#include "account/mine/ui/zlvzelvocoinstaskcenterpage.h"

#include "account/mine/ui/zlvcoinsdetailpage.h"
#include "account/mine/ui/zlvcoinspagekit.h"
#include "account/mine/ui/zlvminetaparea.h"
#include "account/mine/ui/zlvpopsigninsuccesshint.h"
#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvhorizontalstrip.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvvirtuallist.h"
#include "routes/zlvmethodchannel.h"
#include "uikit/utils/zlvreportutil.h"

#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kTaskHeaderHeight = 400;
// Has to match what buildTaskRow() puts into a row: a top margin of 6, a card of 70 and a bottom
// margin of 7 make 83. The virtual list takes the same number as its item extent.
constexpr int kTaskRowHeight = 83;
constexpr int kSigninCellLeast = 64;
const QString kCoin = u"assets/account/images/coins/zelvocoins.png"_s;

// The picture is fitted into the size with its proportions kept and centred in a label of exactly
// that size. A square picture asked for at 39 x 18 is drawn 18 x 18, with the rest left
// transparent.
QLabel *asset(const QString &path, const QSize &size, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setPixmap(ZlvAssets::pixmap(path).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(u"background: transparent;"_s);
    return label;
}

} // namespace

ZLVZelvoCoinsTaskCenterPage::ZLVZelvoCoinsTaskCenterPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"coinsTaskCenterPage"_s);
    ZLVCoinsPageKit::fillPage(this);
    ZLVReportUtil().setPg(kPageName).view();

    // No layout holds the frame: resizeEvent() gives it the size of the page.
    m_frame = new QWidget(this);
    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ZLVCoinsPageKit::titleBar(this, u"Zelvo币任务中心"_s, QColor(0xFF, 0x4C, 0x58)));
    m_scroll = ZLVCoinsPageKit::bodyScroll(u"coinsTaskCenterScroll"_s, m_frame);
    column->addWidget(m_scroll, 1);

    // Made after m_scroll, which rebuild() fills. The flag is set before rebuild() because the
    // popup is decided at the end of that call.
    m_viewModel = std::make_unique<ZLVZelvoCoinsTaskCenterViewModel>([this] {
        m_showSigninSuccess = true;
        rebuild();
    });
    m_viewModel->addListener(this, [this] { rebuild(); });
    rebuild();
}

ZLVZelvoCoinsTaskCenterPage::~ZLVZelvoCoinsTaskCenterPage() {
    // Under the root navigator the popup would outlive the page, while its callback holds a
    // pointer to the page. If the navigator has already destroyed it, the QPointer is null and the
    // delete does nothing.
    delete m_popup;
    ZLVReportUtil().setPg(kPageName).exit();
}

ZLVPopSigninSuccessHint *ZLVZelvoCoinsTaskCenterPage::popup() const {
    return m_popup;
}

void ZLVZelvoCoinsTaskCenterPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_frame->setGeometry(rect());
}

void ZLVZelvoCoinsTaskCenterPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Qt marks the widget visible before it sends this event, so placePopup() already reads the
    // new state; the same holds for the hidden state in hideEvent().
    placePopup();
}

void ZLVZelvoCoinsTaskCenterPage::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    placePopup();
}

void ZLVZelvoCoinsTaskCenterPage::rebuild() {
    // Without a layout model only the loading text is shown. The success flag is left as it is, so
    // a popup still due appears with the next rebuild that has a model. The build methods
    // dereference the model and rely on this test.
    if (!m_viewModel->layoutModel()) {
        ZLVCoinsPageKit::replaceBody(
            m_scroll, ZLVCoinsPageKit::loadingLabel(u"加载数据.."_s, u"coinsTaskCenterLoading"_s));
        return;
    }
    ZLVCoinsPageKit::replaceBody(m_scroll, buildBody());
    // Has to follow buildBody(), which sets the day the popup tells about.
    showPopup();
}

void ZLVZelvoCoinsTaskCenterPage::showPopup() {
    // Made afresh: it shows the tomorrow's day of the body just built.
    if (m_popup) {
        // This can run inside the popup's own close callback, so the popup must not be deleted on
        // the spot. It is hidden at once because deleteLater() waits for the event loop, and the
        // pointer is cleared so that placePopup() no longer touches it.
        m_popup->hide();
        m_popup->deleteLater();
        m_popup = nullptr;
    }
    // With the flag off the method only removes the old popup, which is how the close callback
    // uses it.
    if (!m_showSigninSuccess)
        return;
    // The cover is the size of the window: it lies over the tab column and the top bar, under the
    // loading indicator and the messages that lie over the root navigator.
    ZlvNavigator *root = ZlvNavigator::root(this);
    // Without a root navigator the page itself becomes the parent, and the cover then spans just
    // this page.
    m_popup = new ZLVPopSigninSuccessHint(
        [this] {
            // Cleared before the call; otherwise showPopup() would make a new popup in place of
            // the closed one.
            m_showSigninSuccess = false;
            showPopup();
        },
        m_tomorrowItem, root ? static_cast<QWidget *>(root) : this);
    // It goes with the page: at once when the page leaves its navigator.
    if (ZlvRoute *route = ZlvRoute::of(this))
        connect(route, &ZlvRoute::popped, m_popup, [this] { placePopup(); });
    // A child added to a parent that is already on screen stays hidden until it is shown, so a new
    // popup needs this call.
    placePopup();
}

void ZLVZelvoCoinsTaskCenterPage::placePopup() {
    if (!m_popup)
        return;
    const ZlvRoute *route = ZlvRoute::of(this);
    // Both tests are needed: a page hidden by its surroundings fails the first, while a popped
    // page that is still visible during its exit transition fails the second. A page outside any
    // route goes by visibility alone.
    const bool shown = isVisible() && (!route || route->isActive());
    m_popup->setVisible(shown);
    if (shown)
        m_popup->raise();
}

QWidget *ZLVZelvoCoinsTaskCenterPage::buildBody() {
    // Returned without a parent, so the caller has to hand it on, as rebuild() does with
    // replaceBody().
    auto *body = new QWidget;
    body->setObjectName(u"coinsBody"_s);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // buildHeader() sets the day only when it finds one, so without this reset a list that has no
    // tomorrow would keep the day of the previous build.
    m_tomorrowItem.reset();
    column->addWidget(buildHeader());
    // A null result means no banner and no row for it; the button's data is dereferenced only
    // inside this branch. The bottom, exchange and detail buttons follow the same pattern.
    if (ZlvNetworkImage *banner =
            ZLVCoinsPageKit::pictureButton(m_viewModel->bannerButton(), QSize(0, 0), body)) {
        banner->setObjectName(u"coinsBannerButton"_s);
        banner->setCornerRadius(10);
        // The target is copied into the handler because the click comes long after this build,
        // when the view model may hold other data.
        const QString target = m_viewModel->bannerButton()->eventTarget;
        connect(banner, &ZlvNetworkImage::clicked, this,
                [target] { ZLVCoinsPageKit::jumpAndReport(target, kPageName, u"lottery"_s); });
        auto *row = new QHBoxLayout;
        row->setContentsMargins(10, 0, 10, 0);
        row->addWidget(banner);
        column->addLayout(row);
    }
    column->addWidget(buildTasks());
    if (ZlvNetworkImage *bottom =
            ZLVCoinsPageKit::pictureButton(m_viewModel->bottomButton(), QSize(218, 0), body)) {
        bottom->setObjectName(u"coinsBottomButton"_s);
        const QString target = m_viewModel->bottomButton()->eventTarget;
        connect(bottom, &ZlvNetworkImage::clicked, this,
                [target] { ZLVCoinsPageKit::jumpAndReport(target, kPageName, u"integralExchange"_s); });
        // Centred by stretches: an aligned item would lose the height that follows its width.
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(bottom);
        row->addStretch(1);
        column->addLayout(row);
    }
    column->addSpacing(50);
    // Takes up the spare height, so that on a tall window the sections stay together at the top.
    column->addStretch(1);
    return body;
}

QWidget *ZLVZelvoCoinsTaskCenterPage::buildHeader() {
    auto *header = new QWidget;
    header->setFixedHeight(kTaskHeaderHeight);
    // The grid serves as a stack: the picture, the sign-in box, the badge and the detail button
    // overlap and are told apart by alignment and margins. The picture is made first, so the
    // others are drawn over it.
    auto *stack = new QGridLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);

    auto *ground = new ZlvNetworkImage(header);
    ground->setObjectName(u"coinsHeaderPicture"_s);
    ground->setFit(ZlvNetworkImage::Fit::cover);
    ground->setUrl(ZLVCoinsPageKit::resized(m_viewModel->layoutModel()->bgImageTop, 220, 160));
    stack->addWidget(ground, 0, 0);

    // The sign-in box at the bottom of the header.
    ZlvCardBox *signin = ZLVCoinsPageKit::framedBox(u"coinsSigninBox"_s, header);
    auto *signinColumn = new QVBoxLayout(signin);
    signinColumn->setContentsMargins(12, 10, 12, 8);
    signinColumn->setSpacing(6);
    signinColumn->addWidget(ZLVCoinsPageKit::label(
        u"每日签到赢Zelvo币"_s, u"color: #F58677; font-size: 18px; font-weight: bold;"_s, signin));
    // The days share the row; a long list keeps a least width per day and scrolls sideways.
    auto *cells = new ZlvHorizontalStrip(signin);
    cells->setObjectName(u"coinsSigninRow"_s);
    // Leaves room for a cell of 103: the mark's slot of 18, a gap of 2 and the box of 83.
    cells->setFixedHeight(110);
    // Seven days need at least 7 x 64 plus 6 gaps of 8, which is 496 pixels; in a narrower view
    // the row has to scroll.
    cells->setItemExtent(kSigninCellLeast);
    cells->setSpacing(8);
    cells->setFillsView(true);
    const auto &days = m_viewModel->signinItems();
    // The whole list is searched here rather than in buildSigninCell(), which runs only when the
    // strip asks for a cell. Should several days be marked, the last one wins.
    for (const ZlvZelvoCoinsSigninItem &item : days) {
        if (item.isTomorrow)
            m_tomorrowItem = item;
    }
    cells->setItems(int(days.size()), [this](int index) -> QWidget * {
        // The list is read again at each call, while the count was fixed at build time. The test
        // guards against a list that has become shorter, and a negative index turns into a huge
        // unsigned value and fails it too.
        const auto &items = m_viewModel->signinItems();
        return std::size_t(index) < items.size() ? buildSigninCell(items[std::size_t(index)]) : nullptr;
    });
    signinColumn->addWidget(cells);
    ZLVCoinsPageKit::placeAt(signin, QMargins(10, 0, 10, 10), Qt::AlignBottom, stack);

    auto *badgeColumn = new QWidget;
    auto *badgeLayout = new QVBoxLayout(badgeColumn);
    badgeLayout->setContentsMargins(0, 0, 0, 0);
    badgeLayout->setSpacing(0);
    // The balance is optional; until there is one the badge shows 0.
    const auto &count = m_viewModel->coinCount();
    badgeLayout->addWidget(ZLVCoinsPageKit::balanceBadge(
        u"assets/account/images/coins/zelvocoins_useable_bg.png"_s, count ? count->amount : 0, badgeColumn));
    if (ZlvNetworkImage *exchange =
            ZLVCoinsPageKit::pictureButton(m_viewModel->exchangeButton(), QSize(110, 0), badgeColumn)) {
        exchange->setObjectName(u"coinsExchangeButton"_s);
        const QString target = m_viewModel->exchangeButton()->eventTarget;
        connect(exchange, &ZlvNetworkImage::clicked, this,
                [target] { ZLVCoinsPageKit::jumpAndReport(target, kPageName, u"integralExchange"_s); });
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 4, 0, 0);
        row->addStretch(1);
        row->addWidget(exchange);
        row->addStretch(1);
        badgeLayout->addLayout(row);
    }
    ZLVCoinsPageKit::placeAt(badgeColumn, QMargins(40, 50, 0, 0), Qt::AlignTop | Qt::AlignLeft, stack);

    if (ZlvNetworkImage *detail =
            ZLVCoinsPageKit::pictureButton(m_viewModel->detailButton(), QSize(82, 31), nullptr)) {
        detail->setObjectName(u"coinsDetailButton"_s);
        connect(detail, &ZlvNetworkImage::clicked, this, [this] { openDetail(); });
        ZLVCoinsPageKit::placeAt(detail, QMargins(0, 13, 0, 0), Qt::AlignTop | Qt::AlignRight, stack);
    }
    return header;
}

QWidget *ZLVZelvoCoinsTaskCenterPage::buildSigninCell(const ZlvZelvoCoinsSigninItem &item) {
    auto *cell = new QWidget;
    cell->setObjectName(u"coinsSigninCell"_s);
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *slot = new QWidget(cell);
    // The slot keeps its height on days without the mark, so that the cards of all days line up.
    slot->setFixedHeight(18);
    auto *slotRow = new QHBoxLayout(slot);
    slotRow->setContentsMargins(0, 0, 0, 0);
    if (item.isTomorrow)
        slotRow->addWidget(
            asset(u"assets/account/images/coins/zelvocoins_tomorrow_reciver.png"_s, QSize(39, 18), slot), 0,
            Qt::AlignCenter);
    column->addWidget(slot);

    auto *box = new ZlvCardBox(item.isCompleted ? QColor(0xfc, 0xee, 0xe3) : QColor(Qt::white), 8, cell);
    box->setFixedHeight(83);
    auto *boxFill = new QVBoxLayout(box);
    boxFill->setContentsMargins(0, 0, 0, 0);
    auto *card = new ZLVMineTapArea(box);
    card->setObjectName(u"coinsSigninCard"_s);
    card->setProperty("date", item.date);
    boxFill->addWidget(card);
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(2, 6, 2, 6);
    cardColumn->setSpacing(3);
    QLabel *weekday = ZLVCoinsPageKit::label(item.weekday, u"color: #808080; font-size: 14px;"_s, card);
    cardColumn->addWidget(weekday, 0, Qt::AlignHCenter);
    cardColumn->addWidget(
        asset(item.isCompleted ? u"assets/account/images/coins/zelvocoins_receive.png"_s : kCoin,
              QSize(30, 30), card),
        0, Qt::AlignHCenter);
    // A completed day has only its weekday and the received picture; the reward text is left out.
    if (!item.isCompleted) {
        // The two arg() calls fill the places in order: a red colour and a size of 14 give "color:
        // #ff0000; font-size: 14px;".
        QLabel *reward = ZLVCoinsPageKit::label(
            item.rewardText,
            u"color: %1; font-size: %2px;"_s.arg(item.rewardColor.name()).arg(item.rewardFontSize), card);
        reward->setObjectName(u"coinsSigninReward"_s);
        cardColumn->addWidget(reward, 0, Qt::AlignHCenter);
    }
    // The day is captured by value, because item refers into the view model's list, which can
    // change before the tap.
    connect(card, &ZLVMineTapArea::clicked, this, [this, item] { tapSigninDay(item); });
    column->addWidget(box);
    column->addStretch(1);
    return cell;
}

QWidget *ZLVZelvoCoinsTaskCenterPage::buildTasks() {
    auto *wrapper = new QWidget;
    auto *outer = new QVBoxLayout(wrapper);
    outer->setContentsMargins(10, 0, 10, 0);
    ZlvCardBox *box = ZLVCoinsPageKit::framedBox(u"coinsTaskBox"_s, wrapper);
    outer->addWidget(box);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(0);
    column->addWidget(
        ZLVCoinsPageKit::label(u"今日任务"_s, u"color: #FFA59A; font-size: 18px; font-weight: bold;"_s, box));
    // The page scrolls as a whole; only the rows near its view are made.
    auto *rows = new ZlvVirtualList(Qt::Vertical, box);
    rows->setObjectName(u"coinsTaskRows"_s);
    rows->setItemExtent(kTaskRowHeight);
    // As with the sign-in days, a row is built from the list as it is at that moment, and an index
    // beyond its end yields no widget.
    rows->setItems(int(m_viewModel->taskList().size()), [this](int index) -> QWidget * {
        const auto &tasks = m_viewModel->taskList();
        return std::size_t(index) < tasks.size() ? buildTaskRow(tasks[std::size_t(index)]) : nullptr;
    });
    column->addWidget(rows);
    return wrapper;
}

QWidget *ZLVZelvoCoinsTaskCenterPage::buildTaskRow(const ZlvZelvoCoinsTaskListModel &task) {
    auto *slot = new QWidget;
    slot->setObjectName(u"coinsTaskRow"_s);
    slot->setFixedHeight(kTaskRowHeight);
    auto *slotLayout = new QVBoxLayout(slot);
    slotLayout->setContentsMargins(0, 6, 0, 7);
    auto *card = new ZlvCardBox(Qt::white, 0, slot);
    card->setObjectName(u"coinsTaskCard"_s);
    card->setFixedHeight(70);
    card->setBorder(QColor(0xF3, 0xE3, 0xE0), 1, Qt::BottomEdge);
    slotLayout->addWidget(card);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(10);

    auto *pictures = new QVBoxLayout;
    pictures->setSpacing(2);
    auto *typeImage = new ZlvNetworkImage(task.typeImage, u"assets/images/defaultImage.jpg"_s, card);
    typeImage->setFixedSize(60, 14);
    typeImage->setFit(ZlvNetworkImage::Fit::contain);
    auto *image = new ZlvNetworkImage(ZLVCoinsPageKit::resized(task.image, 38, 38),
                                      u"assets/images/defaultImage.jpg"_s, card);
    image->setFixedSize(38, 38);
    pictures->addWidget(typeImage);
    pictures->addWidget(image, 0, Qt::AlignHCenter);
    row->addLayout(pictures);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *title = new ZlvElidedLabel(task.title, card);
    title->setObjectName(u"coinsTaskTitle"_s);
    // The fixed width makes a long title end in an ellipsis instead of pushing the reward button
    // aside.
    title->setFixedWidth(130);
    title->setPixelSize(12);
    title->setColor(QColor(0x33, 0x33, 0x33));
    texts->addStretch(1);
    texts->addWidget(title);
    texts->addWidget(ZLVCoinsPageKit::label(task.subTitle, u"color: #8D8D8D; font-size: 12px;"_s, card));
    texts->addStretch(1);
    row->addLayout(texts, 1);

    auto *button = new ZLVMineTapArea(card);
    button->setObjectName(u"coinsTaskButton"_s);
    button->setProperty("title", task.title);
    auto *buttonColumn = new QVBoxLayout(button);
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    buttonColumn->setSpacing(4);
    auto *reward = new ZlvCardBox(QColor(0xfe, 0xf6, 0xef), 10, button);
    reward->setObjectName(u"coinsTaskReward"_s);
    auto *rewardRow = new QHBoxLayout(reward);
    rewardRow->setContentsMargins(6, 1, 8, 1);
    rewardRow->setSpacing(2);
    rewardRow->addWidget(asset(kCoin, QSize(20, 20), reward));
    // A reward of 5 reads "+5".
    rewardRow->addWidget(ZLVCoinsPageKit::label(u"+"_s + QString::number(task.rewardCoinAmount),
                                                u"color: #FFA59A; font-size: 14px; font-weight: bold;"_s,
                                                reward));
    buttonColumn->addWidget(reward, 0, Qt::AlignHCenter);
    buttonColumn->addWidget(asset(task.isCompleted ? u"assets/account/images/coins/zelvocoins_finished.png"_s
                                                   : u"assets/account/images/coins/zelvocoins_go.png"_s,
                                  QSize(80, 26), button),
                            0, Qt::AlignHCenter);
    // Connected for finished tasks as well; tapTask() is what ignores them. The task is copied for
    // the same reason as the sign-in day.
    connect(button, &ZLVMineTapArea::clicked, this, [this, task] { tapTask(task); });
    row->addWidget(button, 0, Qt::AlignVCenter);
    return slot;
}

void ZLVZelvoCoinsTaskCenterPage::tapSigninDay(const ZlvZelvoCoinsSigninItem &item) {
    qInfo().noquote() << u"coinsSigninModel："_s + item.weekday;
    // A completed day is answered with a message alone: no request and no click report. Completion
    // is the one thing tested here, so tomorrow's card also passes its date on.
    if (item.isCompleted) {
        ZlvOverlayHub::toast(u"已经签过了"_s);
        return;
    }
    // Nothing is returned here: the outcome arrives through the callback and the listener set in
    // the constructor. The report below therefore counts the tap, not a successful sign-in.
    m_viewModel->excuteSignin(item.date);
    ZLVReportUtil().setPg(kPageName).setTg(u"signin"_s).click();
}

void ZLVZelvoCoinsTaskCenterPage::tapTask(const ZlvZelvoCoinsTaskListModel &task) {
    // A finished task neither jumps nor reports a click.
    if (task.isCompleted)
        return;
    qInfo().noquote() << u"跳转："_s + ZlvConsoleText::address(task.uri);
    // The jump's navigation starts from this page.
    ZLVMethodChannel::instance().setContext(this);
    // The context has to be set before this call, since the channel is a shared instance that may
    // still hold another page's.
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(task.uri);
    ZLVReportUtil().setPg(kPageName).setTg(u"task"_s).setAr(task.title).click();
}

// A new page on this page's navigator, whatever the card's target says.
void ZLVZelvoCoinsTaskCenterPage::openDetail() {
    // Without a navigator no page opens, but the click is reported all the same.
    if (ZlvNavigator *navigator = ZlvNavigator::of(this))
        navigator->push([](QWidget *context) -> QWidget * { return new ZLVCoinsDetailPage(context); });
    ZLVReportUtil().setPg(kPageName).setTg(u"zelvocoinsdetail"_s).click();
}
