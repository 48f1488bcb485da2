// The pane's navigator state and the main package's video tags.
#include "app/utils/navigatormachine.h"
#include "app/utils/zlvglobalconfig.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "uikit/utils/zlvthememanager.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Checks what the machine's pop() does to a real pane of pages, and which tag a video type gets.
// The fixture starts a ZlvNavigator with a home page and one named route; fill() then pushes pages
// and gives the machine the top one as its context, from which it reaches the pane. The machine is
// a single shared object, so it is reset before and after each test of the fixture. The video tag
// test uses no fixture and only reads the shared configuration.
class NavigatorMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        NavigatorMachine::resetForTesting();
        m_pane = std::make_unique<ZlvNavigator>();
        m_pane->resize(300, 200);
        m_table[u"page"_s] = [](QWidget *context) -> QWidget * { return new QLabel(u"page"_s, context); };
        m_pane->setRouteTable(&m_table);
        m_pane->setHome([](QWidget *context) -> QWidget * { return new QLabel(u"home"_s, context); });
        m_pane->start(u"/home"_s);
    }
    void TearDown() override {
        // The machine is reset first, while the widgets it was given still exist.
        NavigatorMachine::resetForTesting();
        m_pane.reset();
    }
    // A pane with `pages` pages; the machine's context is a widget inside the top one.
    void fill(int pages) {
        // Counts from 1 because start() has already put the home page in the pane: fill(3) pushes
        // two pages, fill(1) none.
        for (int i = 1; i < pages; ++i)
            m_pane->pushNamed(u"page"_s);
        machine().setNavigatorContext(m_pane->currentRoute()->page());
        // One entry is added whatever the number of pages; it is only there so that a test can see
        // whether pop() emptied the list.
        machine().pageStates().append(QPointer<QWidget>(m_pane.get()));
    }
    NavigatorMachine &machine() { return NavigatorMachine::sharedInstance(); }

    // The pane is given this table by address. Members are destroyed in reverse order, so standing
    // before m_pane lets the table outlive it.
    ZlvRouteTable m_table;
    std::unique_ptr<ZlvNavigator> m_pane;
};

TEST_F(NavigatorMachineTest, PopTellsTheTopBarOnlyWhenThePaneIsBackAtItsFirstPage) {
    // Only the step from 2 pages to 1 calls back, with false, and clears the states. From 3 to 2
    // the page goes silently, and with 1 page there is nothing to pop.
    const struct {
        int pages;
        int depthAfter;
        std::vector<bool> callbacks;
        bool statesCleared;
    } rows[] = {
        {1, 1, {}, false},
        {2, 1, {false}, true},
        {3, 2, {}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pages);
        // The rows share one pane and fill() counts from its first page; a row such as the last,
        // which ends at depth 2, would upset one added after it.
        m_pane->popUntilFirst();
        fill(row.pages);
        std::vector<bool> calls;
        // Set anew in each row, because the callback refers to that row's own vector.
        machine().setBackStateCallback([&calls](bool canGoBack) { calls.push_back(canGoBack); });
        machine().pop();
        EXPECT_EQ(m_pane->depth(), row.depthAfter);
        EXPECT_EQ(calls, row.callbacks);
        EXPECT_EQ(machine().pageStates().isEmpty(), row.statesCleared);
    }
}

TEST_F(NavigatorMachineTest, PopWithoutCallbackOrContextIsSafe) {
    machine().pop(); // no context yet
    fill(2);
    machine().pop(); // no callback yet
    EXPECT_EQ(m_pane->depth(), 1);
    EXPECT_TRUE(machine().pageStates().isEmpty());

    m_pane->pushNamed(u"page"_s);
    machine().setNavigatorContext(m_pane->currentRoute()->page());
    // The pages go with the pane, and the context is one of them. The machine must then answer
    // null, and the last pop() must cope with that.
    m_pane.reset();
    EXPECT_EQ(machine().navigatorContext(), nullptr);
    machine().pop();
}

TEST_F(NavigatorMachineTest, TheNavigatorIsThePaneAroundTheContextWhileItLives) {
    EXPECT_EQ(machine().navigator(), nullptr); // no context yet
    fill(2);
    EXPECT_EQ(machine().navigator(), m_pane.get());
    m_pane.reset();
    EXPECT_EQ(machine().navigator(), nullptr);
}

TEST(VideoTagTest, TagsFollowTheVideoTypeExactly) {
    const auto &config = zlvapp::ZLVGlobalConfig::sharedInstance();
    // The match is exact, including case: "vipvideo" gets the same hidden, colourless tag as
    // COMMON and the empty type.
    const struct {
        QString type;
        QString text;
        bool visible;
        std::optional<QRgb> color;
    } rows[] = {
        {u"COMMON"_s, u"普通"_s, false, std::nullopt},
        {u"EXCVIDEO"_s, u"独播"_s, true, ZLVThemeManager::kMaterialBlueAccent},
        {u"SELFVIDEO"_s, u"自制"_s, true, ZLVThemeManager::kMaterialRed},
        {u"VIPVIDEO"_s, u"VIP"_s, true, ZLVThemeManager::kMaterialOrangeAccent},
        {u"vipvideo"_s, u"普通"_s, false, std::nullopt},
        {u""_s, u"普通"_s, false, std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type.toStdString());
        const ZLVVideoTagItem tag = config.videoTagText(row.type);
        EXPECT_EQ(tag.text, row.text);
        EXPECT_EQ(tag.visible, row.visible);
        // Asserted, not just expected, so that the colour below is read only when the tag has one.
        ASSERT_EQ(tag.color.has_value(), row.color.has_value());
        if (row.color) {
            EXPECT_EQ(tag.color->rgba(), *row.color);
        }
    }
    // The rows compare with the theme's own constants and would pass whatever their values, so two
    // of them are pinned here.
    EXPECT_EQ(ZLVThemeManager::kMaterialBlueAccent, 0xFF448AFFu);
    EXPECT_EQ(ZLVThemeManager::kMaterialOrangeAccent, 0xFFFFAB40u);
}

} // namespace
