// The tab list: HomeTopModel's reading, the tab assembly with web tabs dropped and the fixed tabs
// placed for any number of server tabs, the selection and its top-bar rule, and the page slots.
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "app/pages/home/model/hometopmodel.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhomescreentemplatefactory.h"
#include "platform/core/zlvplatform.h"
#include "tests/app/hometestfixture.h"

#include <QSignalSpy>
#include <map>

using namespace Qt::StringLiterals;

namespace {
// A non-empty h5Url makes the element a web tab, which tabsFromBody drops. Without that argument
// the key is still written, as an empty text, so such an element also covers an h5Url that is
// present but not filled.
ZlvJson serverTab(const std::string &name, const std::string &index, const std::string &h5Url = "") {
    return ZlvJson{{"blockName", name}, {"blockIndex", index}, {"h5Url", h5Url}};
}

// Titles alone are enough to check order and count, since the tests give them as plain lists.
QStringList titles(const std::vector<HomeBarItem> &items) {
    QStringList list;
    for (const auto &item : items)
        list << item.title;
    return list;
}

// Which page a slot holds: the tab page's block index, or the test page's name.
QString pageName(QWidget *page) {
    // A null page passes both casts as null and ends as "placeholder" on the last line, so a slot
    // without a page gives a readable mismatch instead of a crash.
    if (auto *tab = qobject_cast<ZLVHomeScreenTemplate *>(page))
        return u"template:"_s + tab->item().code;
    if (auto *testPage = dynamic_cast<ZlvRouteTestPage *>(page))
        return testPage->pageName();
    // The class name comes from the meta object, so the expected names of pages that are not
    // templates, such as ZLVMallHomePage, must follow a renaming of those classes.
    return page ? QString::fromLatin1(page->metaObject()->className()) : u"placeholder"_s;
}
} // namespace

TEST(HomeTopModelTest, OnlyBlockNameIsRequiredAndAPresentKeyOfTheWrongTypeFailsTheElement) {
    // Keys that are missing read as defaults that differ by key: an empty text for blockIndex, 0
    // for typeId, JSON null for subTitle and a JSON empty text for hidePlayNum.
    const auto minimal = HomeTopModel::fromJson(ZlvJson{{"blockName", "动画"}});
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->blockIndex, u""_s);
    EXPECT_TRUE(minimal->subTitle.is_null());
    EXPECT_EQ(minimal->hidePlayNum, ZlvJson(""));
    EXPECT_EQ(minimal->typeId, 0);

    // An explicit null in an optional key counts as a missing key and gives the same default. The
    // required blockName gets no such leniency: its null is among the failing elements below.
    const ZlvJson nulls{
        {"blockName", "动画"}, {"blockIndex", nullptr}, {"typeId", nullptr}, {"elementWidth", nullptr}};
    const auto withNulls = HomeTopModel::fromJson(nulls);
    ASSERT_TRUE(withNulls);
    EXPECT_EQ(withNulls->blockIndex, u""_s);
    EXPECT_EQ(withNulls->elementWidth, ZlvJson(""));

    // Nothing is converted: 7 does not become a name, "3" does not become a type id and 1.5 is not
    // cut to 1. The first element lacks blockName, and the last is an array where an object is
    // needed.
    const std::vector<ZlvJson> bad = {
        ZlvJson{{"blockIndex", "X"}},
        ZlvJson{{"blockName", nullptr}},
        ZlvJson{{"blockName", 7}},
        ZlvJson{{"blockName", "a"}, {"h5Url", 1}},
        ZlvJson{{"blockName", "a"}, {"typeId", "3"}},
        ZlvJson{{"blockName", "a"}, {"blockId", 1.5}},
        ZlvJson::array(),
    };
    for (const ZlvJson &element : bad)
        EXPECT_FALSE(HomeTopModel::fromJson(element)) << element.dump();

    // "any" keys take what came.
    const auto anyValues =
        HomeTopModel::fromJson(ZlvJson{{"blockName", "a"}, {"tag", {1, 2}}, {"hidePlayNum", 1}});
    ASSERT_TRUE(anyValues);
    EXPECT_EQ(anyValues->tag, ZlvJson({1, 2}));
    EXPECT_EQ(anyValues->hidePlayNum, ZlvJson(1));
}

TEST(HomeTopModelTest, WritesTheTwentySevenKeysInOrderAndReadsBackTheSame) {
    // Text is parsed here because it fixes the key order that the dump comparison below relies on.
    // The values mix types on purpose: elementHeight is a number and elementWidth a text, while
    // tag is null and must still be written.
    ZlvJson full =
        ZlvJson::parse(R"({"blockId":9,"blockName":"推荐","subTitle":{"a":1},"blockIndex":"APP_HOT_PROGRAM",
        "jumpUrl":"j","h5Url":"","jumpParam":"p","tag":null,"background":"b","styleValue":"s","logoImg":"l",
        "backgroundImg":"bi","flashImg":"f","flashNum":"2","extendedField1":"1","extendedField2":"2",
        "extendedField3":"3","extendedField4":"4","extendedField5":"5","nameShowFlag":1,"hidePlayNum":"0",
        "elementDefaultUrl":"d","elementClickedUrl":"c","elementHeight":40,"elementWidth":"","typeId":3,"imgTopshow":1})");
    const auto model = HomeTopModel::fromJson(full);
    ASSERT_TRUE(model);
    const ZlvJson written = model->toJson();
    EXPECT_EQ(written.size(), 27u);
    // Comparing the dumps is stricter than comparing the values as sets of keys: a moved key, or a
    // number written as text, changes the string.
    EXPECT_EQ(written.dump(), full.dump());
    // Both sides are optionals, so a failed second reading would also count as a difference.
    EXPECT_EQ(HomeTopModel::fromJson(written), model);
}

TEST(HomeTabListTest, WebTabsAreDroppedAndTheFixedTabsAlwaysExistInOrder) {
    struct Case {
        int serverTabs;
        QStringList expected;
    };
    // The fixed tabs keep their place relative to the server tabs: 会员 follows the second, 商城 and
    // 艺培 follow the third, and 我的 closes the list. When there are too few server tabs they move
    // up, so with two of them 商城 comes right after 会员.
    const std::vector<Case> cases = {
        {6,
         {u"S0"_s, u"S1"_s, u"会员"_s, u"S2"_s, u"商城"_s, u"艺培"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"我的"_s}},
        {3, {u"S0"_s, u"S1"_s, u"会员"_s, u"S2"_s, u"商城"_s, u"艺培"_s, u"我的"_s}},
        {2, {u"S0"_s, u"S1"_s, u"会员"_s, u"商城"_s, u"艺培"_s, u"我的"_s}},
        {0, {u"会员"_s, u"商城"_s, u"艺培"_s, u"我的"_s}},
    };
    for (const Case &c : cases) {
        // Three elements go in for each server tab, so six server tabs make a body of 18, of which
        // 6 survive; the four fixed tabs bring the list to 10.
        ZlvJson body = ZlvJson::array();
        for (int i = 0; i < c.serverTabs; ++i) {
            body.push_back(serverTab("S" + std::to_string(i), "CODE" + std::to_string(i)));
            // A web tab next to every server tab, and a broken element: both never show.
            body.push_back(serverTab("网页", "H5", "https://h5.example/x"));
            // The number as blockName makes HomeTopModel::fromJson fail. That costs only this
            // element, not the list around it.
            body.push_back(ZlvJson{{"blockName", 1}});
        }
        const auto items = HomeTopBarViewModel::tabsFromBody(body);
        EXPECT_EQ(titles(items), c.expected) << c.serverTabs;
        for (const auto &item : items) {
            // Items leave the assembly unselected: font size 16 and a transparent start colour.
            // Selection is applied later by the view model.
            EXPECT_TRUE(item.url.isEmpty());
            EXPECT_EQ(item.fontSize, 16);
            EXPECT_EQ(item.startColor.alpha(), 0);
            // 会员 is a fixed tab too but keeps the top bar, so the rule cannot be reduced to "fixed
            // tabs hide it".
            const bool hides = item.title == u"商城"_s || item.title == u"艺培"_s || item.title == u"我的"_s;
            EXPECT_EQ(item.hidesTopBar(), hides) << item.title.toStdString();
        }
        const auto member =
            std::find_if(items.begin(), items.end(), [](const auto &i) { return i.title == u"会员"_s; });
        // With this block index 会员 opens an ordinary template page, unlike the other three fixed
        // tabs, which have page classes of their own.
        EXPECT_EQ(member->code, u"APP_MES_PAGE"_s);
    }
    // An empty array still yields the four fixed tabs, but a body that is no array yields nothing
    // at all. The view model can thus tell an empty list from a failed one.
    EXPECT_TRUE(HomeTopBarViewModel::tabsFromBody(ZlvJson::object()).empty());
}

TEST_F(HomeTest, TheTabListLoadsOnceAndEachTabGetsItsPageAtItsFirstSelection) {
    HomeTopBarViewModel viewModel;
    // Constructing the view model is enough to start the request. The spy is attached before the
    // event loop runs again, so the first notification is not missed.
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(10000));
    const auto requests = service().requests(u"/mkt/block/getIndexListNew"_s);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.front().json, ZlvJson({{"parentId", 0}}));

    // The sample list: seven server tabs, one of them a web tab.
    const auto &items = viewModel.items();
    EXPECT_EQ(titles(items), (QStringList{u"推荐"_s, u"动画"_s, u"会员"_s, u"知识"_s, u"商城"_s, u"艺培"_s,
                                          u"活动"_s, u"儿歌"_s, u"国学"_s, u"我的"_s}));
    // Only the first tab's page exists.
    QList<QWidget *> pages = viewModel.pages();
    // Slots and tabs share their indexes from the start; a tab that was not selected yet holds a
    // placeholder in its slot.
    ASSERT_EQ(pages.size(), qsizetype(items.size()));
    EXPECT_EQ(pageName(pages[0]), u"template:APP_HOT_PROGRAM"_s);
    for (int i = 1; i < pages.size(); ++i)
        EXPECT_TRUE(viewModel.isPlaceholder(i));

    struct Step {
        int index;
        QString page;
        bool topBar;
    };
    // The order jumps about to show that a page is made for the tab selected, not for its
    // neighbours or in list order. Index 2 after index 9 also proves that a hidden top bar comes
    // back.
    const std::vector<Step> steps = {
        {4, u"ZLVMallHomePage"_s, false},          {5, u"ZLVArtTrainingPage"_s, false},
        {9, u"ZLVMineScreenPadPage"_s, false},     {2, u"template:APP_MES_PAGE"_s, true},
        {6, u"template:NEW_APP_ACT_PAGE"_s, true},
    };
    for (const Step &step : steps) {
        const int before = int(changed.size());
        viewModel.clickTopBarItem(step.index, items[std::size_t(step.index)]);
        // One selection notifies once, even when it creates the page as well.
        EXPECT_EQ(changed.size(), before + 1);
        EXPECT_EQ(viewModel.selectedIndex(), step.index);
        EXPECT_EQ(viewModel.topBarVisible(), step.topBar) << step.index;
        EXPECT_EQ(pageName(viewModel.pages()[step.index]), step.page);
    }

    // A second selection keeps the page; the selected one again does nothing.
    QWidget *mall = viewModel.pages()[4];
    // The last step left index 6 selected, so this click is a real change back to 4. Only the next
    // one hits the tab that is already selected.
    viewModel.clickTopBarItem(4, items[4]);
    const int count = int(changed.size());
    viewModel.clickTopBarItem(4, items[4]);
    EXPECT_EQ(changed.size(), count);
    // The pointers are compared, so a page rebuilt with the same class would fail here.
    EXPECT_EQ(viewModel.pages()[4], mall);
    EXPECT_FALSE(service().requests(u"/mkt/block/getIndexListNew"_s).size() > 1);
}

TEST_F(HomeTest, WithFewServerTabsEachFixedTabStillGetsItsOwnPageAndTopBarRule) {
    // The handler holds this by reference, so one registration answers each round with the count
    // set just before its view model is built.
    int serverTabs = 0;
    service().addFirstBaseRoute(u"/mkt/block/getIndexListNew"_s, [&serverTabs](const ZlvSampleRequest &) {
        ZlvJson body = ZlvJson::array();
        for (int i = 0; i < serverTabs; ++i)
            body.push_back(serverTab("S" + std::to_string(i), "CODE" + std::to_string(i)));
        return body;
    });
    // Tab pages without sections: only which page a slot gets matters here.
    service().addFirstBaseRoute(u"/mkt/block/getByIndex"_s, [](const ZlvSampleRequest &) {
        return ZlvJson{{"blockName", "page"}, {"blockIndex", "EMPTY"}, {"children", ZlvJson::array()}};
    });
    // Keyed by title, because the index of a fixed tab shifts with the number of server tabs. A
    // title not found here belongs to a server tab, which gets a template page and keeps the top
    // bar.
    const std::map<QString, std::pair<QString, bool>> fixed = {
        {u"会员"_s, {u"template:APP_MES_PAGE"_s, true}},
        {u"商城"_s, {u"ZLVMallHomePage"_s, false}},
        {u"艺培"_s, {u"ZLVArtTrainingPage"_s, false}},
        {u"我的"_s, {u"ZLVMineScreenPadPage"_s, false}},
    };
    for (const int count : {3, 2, 0}) {
        serverTabs = count;
        HomeTopBarViewModel viewModel;
        QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
        ASSERT_TRUE(changed.wait(10000)) << count;
        // A copy, so that the expectations stay independent of what the clicks do to the view
        // model's own list.
        const std::vector<HomeBarItem> items = viewModel.items();
        ASSERT_EQ(items.size(), std::size_t(count + 4));
        const auto expectedOf = [&](const HomeBarItem &item) {
            const auto it = fixed.find(item.title);
            return it != fixed.end() ? it->second : std::pair(u"template:"_s + item.code, true);
        };
        // With no server tabs 会员 stands at index 0, so the page created at loading can be that of
        // a fixed tab.
        EXPECT_EQ(pageName(viewModel.pages()[0]), expectedOf(items[0]).first) << count;
        // Every other tab, then back to the first one.
        std::vector<int> order;
        // Index 0 is selected from the start and a click on it now would do nothing. It goes last,
        // when it is a real selection; three server tabs give 1 to 6, then 0.
        for (int i = 1; i < int(items.size()); ++i)
            order.push_back(i);
        order.push_back(0);
        for (const int index : order) {
            viewModel.clickTopBarItem(index, items[std::size_t(index)]);
            const auto [page, topBar] = expectedOf(items[std::size_t(index)]);
            EXPECT_EQ(pageName(viewModel.pages()[index]), page) << count << " tabs, index " << index;
            EXPECT_EQ(viewModel.topBarVisible(), topBar) << count << " tabs, index " << index;
        }
    }
}

TEST_F(HomeTest, TwoTabsWithTheSameTitleAreHighlightedTogether) {
    service().addFirstBaseRoute(u"/mkt/block/getIndexListNew"_s, [](const ZlvSampleRequest &) {
        return ZlvJson::array({serverTab("动画", "A"), serverTab("知识", "B"), serverTab("动画", "C")});
    });
    HomeTopBarViewModel viewModel;
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    ASSERT_TRUE(changed.wait(10000));
    // 动画, 知识, 会员, 动画, 商城, 艺培, 我的
    viewModel.clickTopBarItem(3, viewModel.items()[3]);
    QList<bool> selected;
    for (const auto &item : viewModel.items())
        selected << item.isSelectedStyle();
    EXPECT_EQ(selected, (QList<bool>{true, false, false, true, false, false, false}));
    EXPECT_EQ(viewModel.items()[0].startColor.rgba(), HomeBarItem::kSelectedStartColor);
    EXPECT_EQ(viewModel.items()[0].endColor.rgba(), HomeBarItem::kSelectedEndColor);
    // Selected items grow from 16 to 20.
    EXPECT_EQ(viewModel.items()[0].fontSize, 20);
}

TEST_F(HomeTest, OnlyTheFirstTabIsSelectedWhenTheListArrives) {
    service().addFirstBaseRoute(u"/mkt/block/getIndexListNew"_s, [](const ZlvSampleRequest &) {
        return ZlvJson::array({serverTab("动画", "A"), serverTab("知识", "B"), serverTab("动画", "C")});
    });
    // No tab column listens: the styles are the view model's own by the time it notifies.
    HomeTopBarViewModel viewModel;
    // The styles are copied inside the handler, at the moment of the notification. Reading them
    // after the wait could hide a style that was set too late.
    QList<bool> selected;
    QObject::connect(&viewModel, &ZlvChangeNotifier::changed, &viewModel, [&] {
        for (const auto &item : viewModel.items())
            selected << item.isSelectedStyle();
    });
    ZLV_WAIT_FOR(!selected.isEmpty(), 10000);
    // 动画, 知识, 会员, 动画, 商城, 艺培, 我的
    EXPECT_EQ(selected, (QList<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(viewModel.items()[0].endColor.rgba(), HomeBarItem::kSelectedEndColor);
}

TEST_F(HomeTest, AWebTabsPageOpensItsAddressWithTheNavigationHidden) {
    // The phone stand-in of the web view carries its creation parameters.
    ZlvPlatform::setOverrideForTesting(ZlvPlatformKind::android);
    // The parameter is joined with "?" when the address has no query yet and with "&" when it has
    // one; a second "?" would spoil the channel value.
    const std::vector<std::pair<QString, std::string>> cases = {
        {u"https://h5.example/family"_s, "https://h5.example/family?hideNav=1"},
        {u"https://h5.example/family?channel=desktop"_s,
         "https://h5.example/family?channel=desktop&hideNav=1"},
    };
    for (const auto &[url, expected] : cases) {
        // The item is built by hand and given straight to the factory, since tabsFromBody lets no
        // item with an address through.
        HomeBarItem item = homeTab(u"亲子活动"_s, u"NEW_APP_H5_PAGE"_s);
        item.url = url;
        // The page is made without a parent, so the test has to own it.
        const std::unique_ptr<QWidget> page(ZLVHomeScreenTemplateFactory::templateFactoryWithType(item));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(qobject_cast<ZLVHomeScreenTemplate *>(page.get()), nullptr);
        const ZlvJson params = ZlvJson::parse(page->property("creationParams").toByteArray().toStdString());
        EXPECT_EQ(params, ZlvJson({{"initUrl", expected}}));
    }
}

// A body that is not a list gives no tabs: the list failed, as when no answer came, and may be
// asked for again.
TEST_F(HomeTest, ABodyThatIsNotAListLeavesTheTabsEmptyAndCountsAsAFailedList) {
    service().addFirstBaseRoute(u"/mkt/block/getIndexListNew"_s, [](const ZlvSampleRequest &) {
        return ZlvJson{{"blockName", "x"}};
    });
    HomeTopBarViewModel viewModel;
    QSignalSpy changed(&viewModel, &ZlvChangeNotifier::changed);
    // The wait is for the overlay to be hidden, which happens on failure too. By then the single
    // notification must have come, so that listeners learn of the failure.
    ZLV_WAIT_FOR(m_overlay.hides >= 1, 10000);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(viewModel.tabListFailed());
    // Not even the fixed tabs appear, in contrast to an empty list from the server.
    EXPECT_TRUE(viewModel.items().empty());
    EXPECT_TRUE(viewModel.pages().isEmpty());
}
