// Every page and dialog of the running program with its content loaded, at seven window sizes:
// every glyph of every visible text inside its widget and the widget's parents, no widget past its
// parent's edge (tests/support/zlvlayoutoracle.h); the home tabs' columns also end with their end
// space, and no scroll bar shows but the page's own. A page is one row of the table below; the home
// tabs, the mall's tabs, the login pages and the medal wearing page are reached by clicks, the rest
// through the route their entry opens (named in the row). On a test display (ZLV_TEST_DISPLAY) the
// pages are checked once, in the window the runner gives at a first start there.
#include "account/medal/ui/zlvmedalpage.h"
#include "account/mine/ui/zlvphonenumberlogin.h"
#include "account/mine/ui/zlvscancodelogin.h"
#include "app/myapp.h"
#include "app/pages/home/ui/zlvhomepage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "app/utils/navigatormachine.h"
#include "app/utils/zlvprogramstartup.h"
#include "platform/channels/zlvinprocessmessenger.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollbar.h"
#include "platform/ui/zlvwindowmanager.h"
#include "routes/zlvappmessenger.h"
#include "tests/app/pagepaints.h"
#include "tests/network/zlvshelltestfixture.h"
#include "tests/support/zlvlayoutoracle.h"
#include "tests/support/zlvprogramstatereset.h"
#include "tests/support/zlvrunnerwindow.h"
#include "tests/support/zlvstylerules.h"
#include "tests/support/zlvtestdisplay.h"
#include "tests/support/zlvtestwait.h"
#include "tools/screenshots/lib/zlvscreenshotdriver.h"
#include "uikit/utils/zlvorvexmessagecenter.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QList<QSize> kSizes = {{1024, 640},  {1280, 800},  {1366, 768}, {1600, 1000},
                             {1920, 1080}, {2560, 1440}, {900, 1400}};

class PageLayoutTest;

// One page: its name, whether the sample user is signed in, the user's way to it (false when the
// way was not there), and the faults of widgets under a name that are mended apart from this check.
struct PageRow {
    const char *name;
    bool signedIn;
    std::function<bool(PageLayoutTest &)> reach;
    QStringList waived = {};
};

void PrintTo(const PageRow &row, std::ostream *out) {
    *out << row.name;
}

class PageLayoutTest : public ZlvShellTest, public ::testing::WithParamInterface<PageRow> {
public:
    // Clicks the home tab of that title.
    bool clickTab(const QString &title) {
        ZLVHomePage *home = homePage();
        const auto &items = home->topBarViewModel()->items();
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[std::size_t(i)].title != title)
                continue;
            QTest::mouseClick(home->tabColumn()->rows().value(i), Qt::LeftButton);
            settle();
            return home->topBarViewModel()->selectedIndex() == i;
        }
        return false;
    }
    // Opens a route in the home screen's right pane, as the entry leading there does.
    bool openInPane(const QString &route, const ZlvJson &arguments = ZlvJson()) {
        ZlvNavigator *pane = NavigatorMachine::sharedInstance().navigator();
        const bool opened = pane && pane->pushNamed(route, arguments);
        settle();
        return opened;
    }
    bool openOverWindow(const QString &route, const ZlvJson &arguments) {
        const bool opened = m_frame->rootNavigator()->pushNamed(route, arguments);
        settle();
        return opened;
    }
    void post(const QString &message, const ZlvJson &body = ZlvJson()) {
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(message, body);
        settle();
    }
    template <class Widget> Widget *shown() const {
        for (Widget *widget : m_window->findChildren<Widget *>()) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }
    bool click(QAbstractButton *button) {
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return true;
    }
    // The mall tab's `index`th tab.
    bool clickMallTab(int index) {
        if (!clickTab(u"商城"_s))
            return false;
        ZLVMallHomePage *mall = shown<ZLVMallHomePage>();
        return mall && click(mall->tabButtons().value(index));
    }
    // Maximises the window as the player's full-screen button does, standing in for a window
    // manager the headless display lacks.
    void maximize() {
        ZlvWindowManager::instance().maximize();
        Q_EMIT ZlvWindowManager::instance().windowEvent(ZlvWindowEvent::maximize);
        settle();
    }

    ZLVHomePage *homePage() const { return m_frame->findChild<ZLVHomePage *>(); }

    // Until nothing has loaded for a while: no new request, no loading indicator or picture.
    void settle() {
        qsizetype seen = -1;
        int quiet = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const qsizetype requests = service().requests().size();
                if (requests != seen || busy()) {
                    seen = requests;
                    quiet = 0;
                    return false;
                }
                return ++quiet >= 5;
            },
            // A dialog's blurred backdrop is made again at every size, slowly in a sanitizer build.
            120000))
            << "the page kept loading";
    }

protected:
    void SetUp() override {
        ZlvShellTest::SetUp();
        ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
        zlv::test::resetProgramState();
        // The QR page does not log in by itself while it is measured: its codes wait for a phone
        // that never confirms.
        service().state()["scanScript"] =
            ZlvJson::array({ZlvJson{{"code", "ZLVSCAN-LAYOUT"}, {"waitPolls", 1000000}, {"then", "login"}}});
    }
    void TearDown() override {
        m_window.reset();
        zlv::test::resetProgramState();
        ZLVAppMessenger::setMessenger(nullptr);
        ZlvShellTest::TearDown();
    }

    // Loading, or a route still sliding into place (a settled route sits at its navigator's corner).
    bool busy() const {
        if (ZlvScreenShotDriver::isLoading(m_window.get()))
            return true;
        const QList<ZlvRoute *> routes = m_window->findChildren<ZlvRoute *>();
        return std::any_of(routes.begin(), routes.end(), [](const ZlvRoute *route) {
            return route->isVisible() && route->pos() != QPoint();
        });
    }

    void start(QSize size) {
        // Checked once on a test display: a QR code there waits for its scan until the check has
        // looked at it (the sample one logs in after a few polls).
        if (zlv::test::testDisplay())
            service().state()["scanScript"] = ZlvJson::array({{{"waitPolls", 1'000'000}}});
        m_window = zlv::test::testDisplay() ? zlv::test::runnerWindow() : std::make_shared<QWidget>();
        if (!zlv::test::testDisplay())
            m_window->resize(size);
        ZLVProgramStartup::start(&m_messenger, m_window.get(), [this](MyApp *shown) { m_frame = shown; });
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_frame != nullptr; }, 20000));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                ZLVHomePage *home = homePage();
                return home && !home->topBarViewModel()->items().empty() &&
                       home->tabColumn()->rows().size() == int(home->topBarViewModel()->items().size());
            },
            20000));
        settle();
    }

    // Scrolls the main list to its end a view at a time, so entries built on demand are there.
    void buildWholeList() {
        QAbstractScrollArea *list = ZlvScreenShotDriver::mainList(m_window.get());
        if (!list)
            return;
        QScrollBar *bar = list->verticalScrollBar();
        for (int guard = 0; guard < 100 && bar->value() < bar->maximum(); ++guard) {
            bar->setValue(bar->value() + qMax(1, list->viewport()->height()));
            settle();
        }
        bar->setValue(0);
        settle();
    }

    // A home tab's column ends with its end space, and only the list's own bar shows.
    QStringList homeTabFaults() const {
        QStringList faults;
        ZLVHomePage *home = homePage();
        if (!home || !home->isVisible())
            return faults;
        auto *tab = qobject_cast<ZLVHomeScreenTemplate *>(home->tabPages()->currentWidget());
        if (!tab || !tab->isVisible())
            return faults;
        const QScrollArea *list = tab->scrollController();
        for (const QScrollBar *bar : tab->findChildren<QScrollBar *>()) {
            const bool listsBar = bar == list->verticalScrollBar() ||
                                  (qobject_cast<const ZlvScrollBar *>(bar) && bar->parentWidget() == list);
            if (bar->isVisibleTo(tab) && !listsBar)
                faults << u"a scroll bar shows in "_s + zlvlayout::where(bar->parentWidget()->parentWidget());
        }
        int sum = 0;
        for (const QWidget *entry : tab->sections())
            sum += entry->height();
        sum += qMax(0, int(tab->sections().size()) - 1) * qMax(0, list->widget()->layout()->spacing());
        if (list->widget()->height() != qMax(sum, list->viewport()->height()))
            faults << u"the column is %1 high, its entries %2"_s.arg(list->widget()->height()).arg(sum);
        if (!tab->sections().isEmpty() && tab->sections().constLast()->geometry().bottom() + 1 != sum)
            faults << u"the end space ends at %1, not %2"_s
                          .arg(tab->sections().constLast()->geometry().bottom() + 1)
                          .arg(sum);
        return faults;
    }

    ZlvInProcessMessenger m_messenger;
    std::shared_ptr<QWidget> m_window;
    MyApp *m_frame = nullptr;
};

TEST_P(PageLayoutTest, EveryGlyphInsideItsWidgetAtEverySize) {
    const PageRow &row = GetParam();
    if (row.signedIn)
        storeToken(ZlvSampleService::validToken());
    start(kSizes.front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(row.reach(*this)) << "the way to the page was not there";
    // Entries built as they come into view stay built through the later sizes.
    buildWholeList();
    for (const QSize &size : zlv::test::testDisplay() ? QList<QSize>{m_window->size()} : kSizes) {
        SCOPED_TRACE(u"%1x%2"_s.arg(size.width()).arg(size.height()).toStdString());
        m_window->resize(size);
        settle();
        QStringList faults = zlvlayout::faultsOf(m_window.get());
        faults << homeTabFaults();
        // Every style rule still styles a widget; the named pages paint what they are drawn with.
        faults << zlvstyle::ruleFaults(m_window.get());
        faults << pagepaints::faultsOf(row.name, m_window.get());
        faults.removeDuplicates();
        for (const QString &name : row.waived)
            faults.removeIf([&name](const QString &fault) { return fault.contains(name); });
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
    }
}

bool tab(PageLayoutTest &test, const QString &title) {
    return test.clickTab(title);
}

const PageRow kPages[] = {
    {"home_hot", false, [](PageLayoutTest &t) { return tab(t, u"推荐"_s); }},
    {"home_cartoon", false, [](PageLayoutTest &t) { return tab(t, u"动画"_s); }},
    {"home_member", false, [](PageLayoutTest &t) { return tab(t, u"会员"_s); }},
    {"home_knowledge", false, [](PageLayoutTest &t) { return tab(t, u"知识"_s); }},
    {"home_activity", false, [](PageLayoutTest &t) { return tab(t, u"活动"_s); }},
    {"home_erge", false, [](PageLayoutTest &t) { return tab(t, u"儿歌"_s); }},
    {"home_guoxue", false, [](PageLayoutTest &t) { return tab(t, u"国学"_s); }},
    {"mall_first", false, [](PageLayoutTest &t) { return t.clickMallTab(0); }},
    {"mall_second", false, [](PageLayoutTest &t) { return t.clickMallTab(1); }},
    {"mall_third", false, [](PageLayoutTest &t) { return t.clickMallTab(2); }},
    {"art_tab", false, [](PageLayoutTest &t) { return tab(t, u"艺培"_s); }},
    // The art tab's search box, a category of its grid, a course card and its organisation.
    {"art_search", false,
     [](PageLayoutTest &t) { return t.openInPane(u"kZLVArtTrainingSearchPage"_s, ZlvJson::object()); }},
    {"art_search_category", false,
     [](PageLayoutTest &t) {
         return t.openInPane(u"kZLVArtTrainingSearchPage"_s, ZlvJson{{"categoryFirst", "1"}});
     }},
    {"art_detail", false,
     [](PageLayoutTest &t) {
         return t.openInPane(u"ZLVArtTrainingDetailPage"_s, ZlvJson{{"id", "57"}});
     }},
    {"art_introduce", false,
     [](PageLayoutTest &t) {
         return t.openInPane(u"ZLVArtTrainingIntroducePage"_s, ZlvJson{{"id", "57"}});
     }},
    // A section's label and the top bar's search box.
    {"label_filter", false,
     [](PageLayoutTest &t) {
         return t.openInPane(u"filterpage"_s, ZlvJson{{"label", "cartoon"}});
     }},
    {"search", false,
     [](PageLayoutTest &t) {
         return t.openInPane(u"/search"_s, ZlvJson{{"searchText", "Zelvo"}});
     }},
    // A programme card.
    {"video_playing", false,
     [](PageLayoutTest &t) {
         return t.openOverWindow(u"tv/tvPlayer"_s, ZlvJson{{"videoId", "v-bear-2025-01"}});
     }},
    {"video_maximized", false,
     [](PageLayoutTest &t) {
         if (!t.openOverWindow(u"tv/tvPlayer"_s, ZlvJson{{"videoId", "v-bear-2025-03"}}))
             return false;
         t.maximize();
         return true;
     }},
    {"mine_signed_out", false, [](PageLayoutTest &t) { return tab(t, u"我的"_s); }},
    {"mine_signed_in", true, [](PageLayoutTest &t) { return tab(t, u"我的"_s); }},
    // The mine screen's coins entries and medal entry.
    {"coins_task_centre", true, [](PageLayoutTest &t) { return t.openInPane(u"zelvocoinstaskcenter"_s); }},
    {"coin_records", true, [](PageLayoutTest &t) { return t.openInPane(u"zelvocoinsdetail"_s); }},
    {"medal_wall", true, [](PageLayoutTest &t) { return t.openInPane(u"medal"_s); }},
    {"medal_wearing", true,
     [](PageLayoutTest &t) {
         if (!t.openInPane(u"medal"_s))
             return false;
         ZLVMedalPage *wall = t.shown<ZLVMedalPage>();
         return wall && t.click(wall->wearButton());
     }},
    // A signed-out tap that needs a session.
    {"login_scan_code", false,
     [](PageLayoutTest &t) {
         t.post(u"kOrvex_Desktop_login_tip_key"_s);
         return t.shown<ZLVScanCodeLogin>() != nullptr;
     }},
    {"login_phone_number", false,
     [](PageLayoutTest &t) {
         t.post(u"kOrvex_Desktop_login_tip_key"_s);
         ZLVScanCodeLogin *scan = t.shown<ZLVScanCodeLogin>();
         return scan && t.click(scan->otherWaysButton()) && t.shown<ZLVPhoneNumberLogin>();
     }},
    {"login_password", false,
     [](PageLayoutTest &t) {
         t.post(u"kOrvex_Desktop_login_tip_key"_s);
         ZLVScanCodeLogin *scan = t.shown<ZLVScanCodeLogin>();
         if (!scan || !t.click(scan->otherWaysButton()))
             return false;
         ZLVPhoneNumberLogin *phone = t.shown<ZLVPhoneNumberLogin>();
         return phone && t.click(phone->passwordLoginButton());
     }},
    // A link the desktop cannot open.
    {"download_guide", true,
     [](PageLayoutTest &t) {
         t.post(u"kOrvex_Desktop_notfound_key"_s, ZlvJson{{"url", "zlv://guide"}});
         return true;
     }},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageRow> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
