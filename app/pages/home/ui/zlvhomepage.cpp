/*
 * Builds the home screen and keeps the tab pages, the top bar and the pane's nested navigator in
 * step with the tab view model. A tab click passes through clickIndex to the view model, whose
 * change signal rebuilds the tab pages and the bar. A route pushed in the pane is built by
 * generateRoute, and each change of the pane's routes moves the single stack of tab pages into the
 * topmost tab body and may bring the bar back. Requests from elsewhere arrive as messages, for
 * which the page registers on construction and unregisters on destruction.
 */
#include "app/pages/home/ui/zlvhomepage.h"

#include "account/mine/ui/zlvdownloadguide.h"
#include "account/mine/ui/zlvloginregister.h"
#include "app/pages/home/ui/zlvhomerigthtopbar.h"
#include "app/pages/home/ui/zlvhometabbody.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabliststatus.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/utils/navigatormachine.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "routes/zlvroutes.h"
#include "uikit/utils/zlvlocationmanager.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <array>

using namespace Qt::StringLiterals;

namespace {
const QString kLoginTip = u"kOrvex_Desktop_login_tip_key"_s;
const QString kPartGoBack = u"kOrvex_Desktop_part_goback"_s;
const QString kNotFound = u"kOrvex_Desktop_notfound_key"_s;
const QString kRouteKey = u"kOrvex_Desktop_route_key"_s;
const QString kVideoStop = u"kVideoStop"_s;
const QString kHomeRoute = u"/home"_s;

void postVideoStop() {
    ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(kVideoStop, ZlvJson::object());
}
} // namespace

ZLVHomePage::ZLVHomePage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVHomePage"_s);
    ZLVLocationManager::shareInstance().excuteUpdateData(defaultCity());
    registerHandlers();

    // Made before the tab column and the right area, which both use it while they are built. The
    // handlers registered above read the member only when they run.
    m_topBarViewModel = new HomeTopBarViewModel(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_tabColumn = new ZLVHomeTabColumn(m_topBarViewModel, this);
    connect(m_tabColumn, &ZLVHomeTabColumn::rowClicked, this, [this](int index) {
        const auto &items = m_topBarViewModel->items();
        if (index >= 0 && std::size_t(index) < items.size())
            clickIndex(index, items[std::size_t(index)]);
    });
    row->addWidget(m_tabColumn);
    m_rightArea = new QWidget(this);
    row->addWidget(m_rightArea, 1);
    buildHomeRightSectionWidget(m_rightArea);
}

ZLVHomePage::~ZLVHomePage() {
    ZLVOrvexMessageCenter &center = ZLVOrvexMessageCenter::shareInstance();
    // This list has to match the names in registerHandlers: the handlers capture this page, so one
    // left registered would outlive it.
    for (const QString &name : {kLoginTip, kPartGoBack, kNotFound, kRouteKey})
        center.removeMessage(name, this);
    // The tab pages go before the routes whose bodies may hold them.
    delete m_tabPages.data();
}

ZLVHomeRigthTopbar *ZLVHomePage::topBar() const {
    return m_topBar;
}

QStackedWidget *ZLVHomePage::tabPages() const {
    return m_tabPages;
}

ZlvJson ZLVHomePage::defaultCity() {
    return ZlvJson{
        {"cityName", "长沙市"}, {"lat", "28.239451"}, {"lng", "113.044553"}, {"cityCode", "430100"}};
}

void ZLVHomePage::registerHandlers() {
    ZLVOrvexMessageCenter &center = ZLVOrvexMessageCenter::shareInstance();
    center.registerMessage(kLoginTip, this, [this](const ZlvJson &) { openLoginDialog(); });
    center.registerMessage(kPartGoBack, this, [this](const ZlvJson &) {
        qInfo().noquote() << u"收到消息："_s + m_topBarViewModel->toDebugText() + u" --"_s + kPartGoBack;
        // The setter does not notify by itself; the call after it is what reaches rebuildTopBar,
        // through the connection made in buildHomeRightSectionWidget.
        m_topBarViewModel->setTopBarVisible(true);
        m_topBarViewModel->notifyListeners();
    });
    center.registerMessage(kNotFound, this, [this](const ZlvJson &) { openDownloadGuide(); });
    center.registerMessage(kRouteKey, this, [this](const ZlvJson &body) {
        postVideoStop();
        // The video page goes on the root navigator rather than on m_pane, so it is not one of the
        // pane's routes and leaves the top bar's flag alone. The message body becomes the route's
        // arguments.
        if (ZlvNavigator *root = ZlvNavigator::root(this))
            root->pushNamed(u"tv/tvPlayer"_s, body);
    });
}

void ZLVHomePage::openLoginDialog() {
    // The dialog draws its own backdrop over the whole window; its callback closes exactly this
    // dialog, whatever lies above it by then.
    ZlvDialogOptions options;
    options.fillWindow = true;
    ZlvNavigator::showDialog(
        this,
        [](QWidget *context) -> QWidget * {
            // Held weakly because the close callback may run when the route is already gone; the
            // cast then gives null and nothing is removed.
            const QPointer<QWidget> route(context);
            return new ZLVLoginRegister(
                [route] {
                    qInfo().noquote() << u"点击了关闭--"_s;
                    auto *dialog = qobject_cast<ZlvRoute *>(route.data());
                    if (dialog && dialog->navigator())
                        dialog->navigator()->removeRoute(dialog);
                },
                context);
        },
        options);
}

void ZLVHomePage::openDownloadGuide() {
    // The guide draws its own blurred backdrop, so the barrier stays clear.
    ZlvDialogOptions options;
    options.barrierColor = Qt::transparent;
    options.fillWindow = true;
    // Shown at once: under the fade's opacity effect the guide stays blank (the fade never advances).
    options.transition = ZlvRouteTransition::none();
    ZlvNavigator::showDialog(
        this, [](QWidget *context) -> QWidget * { return new ZLVDownloadGuide(context); }, options);
}

void ZLVHomePage::buildHomeRightSectionWidget(QWidget *area) {
    auto *stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Made without a parent: placeTabPages hands it to a tab body. The status widget is added
    // first and takes stack index 0, so a tab's index is not its index in this stack.
    m_tabPages = new QStackedWidget();
    m_tabPages->setObjectName(u"homeTabPages"_s);
    m_tabListStatus = new ZLVHomeTabListStatus(m_topBarViewModel, m_tabPages);
    m_tabPages->addWidget(m_tabListStatus);

    m_pane = new ZlvNavigator(area);
    m_pane->setObjectName(u"homePaneNavigator"_s);
    // The generator and both connections stand before start(), so the first route is already built
    // by generateRoute. The slots run in the order they are connected: the tab pages are placed
    // before the top bar is considered.
    m_pane->setRouteGenerator([this](const ZlvRouteSettings &settings) { return generateRoute(settings); });
    connect(m_pane, &ZlvNavigator::routesChanged, this, &ZLVHomePage::placeTabPages);
    connect(m_pane, &ZlvNavigator::routesChanged, this, &ZLVHomePage::showTopBarAtFirstRoute);
    stack->addWidget(m_pane, 0, 0);

    connect(m_topBarViewModel, &ZlvChangeNotifier::changed, this, [this] {
        rebuildTabPages();
        rebuildTopBar();
    });
    m_pane->start(kHomeRoute);
    // The current state is applied by hand, since the connection above reports only later changes.
    rebuildTabPages();
    rebuildTopBar();
}

// A name without a registered builder gets a tab body instead of a failure, so this always returns
// a route. Only a registered page turns the top bar off; the fallback leaves its flag as it is.
std::optional<ZlvGeneratedRoute> ZLVHomePage::generateRoute(const ZlvRouteSettings &settings) {
    qInfo().noquote() << u"准备跳转路由： "_s + settings.name;
    qInfo().noquote() << u"路由参数："_s + settings.arguments.toDebugText();
    ZlvPageBuilder builder = ZLVRoutes::instance().builderFor(settings.name);
    if (builder) {
        // The page covers the pane: the top bar goes without a notification of the view model.
        m_topBarViewModel->setTopBarVisible(false);
        rebuildTopBar();
    } else {
        builder = [this](QWidget *context) { return buildRigthBodyWidget(context); };
    }
    postVideoStop();
    return ZlvGeneratedRoute{std::move(builder),
                             ZlvRouteTransition::slideFromRight(ZlvRouteTransition::ease())};
}

// The new body starts without the tab pages; placeTabPages moves the stack in when the pane
// reports its changed routes.
QWidget *ZLVHomePage::buildRigthBodyWidget(QWidget *context) {
    return new ZLVHomeTabBody(context);
}

void ZLVHomePage::placeTabPages() {
    if (!m_tabPages)
        return;
    const QList<ZlvRoute *> &routes = m_pane->routes();
    // Walks from the newest route down. There is one stack, so it can sit in one body at a time: a
    // newer tab body takes it from the one beneath, while a page of another type on top leaves it
    // where it is. The body that holds it also becomes the context of NavigatorMachine, which
    // clickIndex and the top bar ask for a navigator.
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
        if (auto *body = qobject_cast<ZLVHomeTabBody *>((*it)->page())) {
            body->adopt(m_tabPages);
            NavigatorMachine::sharedInstance().setNavigatorContext(body);
            return;
        }
    }
}

void ZLVHomePage::showTopBarAtFirstRoute() {
    // Esc, the mouse's back button and a page's own back arrow all end here: back at the tab pages,
    // the bar returns unless the selected tab keeps it hidden (mall, art, mine).
    if (m_pane->canPop() || m_topBarViewModel->topBarVisible())
        return;
    const auto &items = m_topBarViewModel->items();
    // An index outside the list, as when there are no tabs yet, does not hold the bar back.
    const int selected = m_topBarViewModel->selectedIndex();
    if (selected >= 0 && std::size_t(selected) < items.size() && items[std::size_t(selected)].hidesTopBar())
        return;
    m_topBarViewModel->setTopBarVisible(true);
    rebuildTopBar();
}

void ZLVHomePage::rebuildTabPages() {
    if (!m_tabPages)
        return;
    const QList<QWidget *> pages = m_topBarViewModel->pages();
    for (QWidget *page : pages) {
        // Runs on every change of the view model, so a page already in the stack is skipped. Pages
        // are appended as they turn up, so their order may differ from the tabs', and the shown
        // one is chosen by widget rather than by index.
        if (page && m_tabPages->indexOf(page) < 0)
            m_tabPages->addWidget(page);
    }
    const int selected = m_topBarViewModel->selectedIndex();
    // A tab whose page is null shows the status widget, as does no selection: with pages [A, null]
    // index 0 shows A, while 1 and -1 show the status.
    QWidget *shown = selected >= 0 && selected < pages.size() ? pages[selected] : nullptr;
    m_tabPages->setCurrentWidget(shown ? shown : m_tabListStatus);
}

void ZLVHomePage::rebuildTopBar() {
    // Nothing to do when the bar exists exactly if it should. Past this line an existing bar has
    // to go and a missing one has to be built.
    if (m_topBarViewModel->topBarVisible() == bool(m_topBar))
        return;
    if (m_topBar) {
        // Not built while hidden; it may be hiding from inside one of its own handlers.
        m_topBar->hide();
        m_topBar->deleteLater();
        // Cleared now because the deletion waits for the event loop: the next call must see no
        // bar, so that it can build a new one.
        m_topBar = nullptr;
        return;
    }
    // Picks the last item without looking at its kind, so the mine tab has to stay last in the
    // view model's list.
    const auto onMine = [this] {
        const auto &items = m_topBarViewModel->items();
        if (!items.empty())
            clickIndex(int(items.size()) - 1, items.back());
    };
    const auto onLogin = [] {
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(kLoginTip, ZlvJson::object());
    };
    m_topBar = new ZLVHomeRigthTopbar(onMine, onLogin, m_rightArea);
    // Shares grid cell (0, 0) with the pane, so the bar lies over the pane's top edge instead of
    // pushing it down; raise() below puts it in front.
    static_cast<QGridLayout *>(m_rightArea->layout())->addWidget(m_topBar, 0, 0, Qt::AlignTop);
    m_topBar->show();
    m_topBar->raise();
}

void ZLVHomePage::clickIndex(int index, const HomeBarItem &item) {
    const auto count = int(m_topBarViewModel->items().size());
    // The mine tab shows the user: a session whose user query failed asks again, chosen anew or not.
    if (item.kind == HomeBarItem::Kind::mine)
        ZLVUserInfoViewModel::shareInstance().queryMesUserInfoAfterFailure();
    // A click on the tab already selected ends here, so pages open over it stay open and the video
    // stop message is not sent.
    if (index == m_topBarViewModel->selectedIndex() || index < 0 || index >= count)
        return;
    ZlvNavigator *pane = NavigatorMachine::sharedInstance().navigator();
    // Pages over the tabs go before the new tab is chosen. The old tab is still selected during
    // the pop, so showTopBarAtFirstRoute may keep the bar hidden on its account; the flag is
    // therefore set here.
    if (pane && pane->canPop()) {
        pane->popUntil(kHomeRoute);
        m_topBarViewModel->setTopBarVisible(true);
    }
    postVideoStop();
    m_topBarViewModel->clickTopBarItem(index, item);
}
