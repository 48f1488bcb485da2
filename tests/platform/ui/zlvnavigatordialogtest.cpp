// Dialog routes over the window and back requests: the barrier, Esc and the mouse's back button,
// and routes that decide themselves whether they go.
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "tests/support/zlvdoubleclick.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QWidget *box(QWidget *context, QSize size = {200, 100}) {
    auto *content = new QLabel(u"dialog"_s, context);
    content->setFixedSize(size);
    return content;
}

// Window > root navigator > home page (a button and the pane navigator) > pane pages.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<QWidget>();
        m_window->resize(800, 600);
        auto *layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_root = new ZlvNavigator(m_window.get());
        layout->addWidget(m_root);
        m_root->setNamedRouteTransition(ZlvRouteTransition::none());
        m_root->setHome([this](QWidget *context) {
            auto *home = new QWidget(context);
            auto *column = new QVBoxLayout(home);
            m_button = new QPushButton(u"below"_s, home);
            m_pane = new ZlvNavigator(home);
            column->addWidget(m_button);
            column->addWidget(m_pane, 1);
            m_pane->setRouteGenerator([](const ZlvRouteSettings &) -> std::optional<ZlvGeneratedRoute> {
                return ZlvGeneratedRoute{[](QWidget *c) { return new QLineEdit(c); },
                                         ZlvRouteTransition::none()};
            });
            m_pane->start(u"/home"_s);
            return home;
        });
        m_root->start(u"notfound"_s);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // Where the button below lies, in window coordinates: clicks there are hit-tested by Qt.
    [[nodiscard]] QPoint overButton() const {
        return m_button->mapTo(m_window.get(), m_button->rect().center());
    }
    void pressEsc(QWidget *target) { QTest::keyClick(target, Qt::Key_Escape); }
    void pressBackButton(QWidget *target) {
        QTest::mousePress(target, Qt::BackButton, {}, QPoint(5, 5));
        QTest::mouseRelease(target, Qt::BackButton, {}, QPoint(5, 5));
    }

    std::unique_ptr<QWidget> m_window;
    ZlvNavigator *m_root = nullptr;
    ZlvNavigator *m_pane = nullptr;
    QPushButton *m_button = nullptr;
};

TEST_F(DialogTest, ShowDialogGoesOverTheWholeWindowAndKeepsThePageBelowVisible) {
    ZlvRoute *dialog =
        ZlvNavigator::showDialog(m_pane->currentRoute()->page(), [](QWidget *c) { return box(c); });
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isDialog());
    EXPECT_EQ(dialog->navigator(), m_root);
    EXPECT_EQ(m_pane->depth(), 1);
    EXPECT_EQ(dialog->geometry(), m_root->rect());
    // Centred at its own size.
    EXPECT_EQ(dialog->page()->geometry().center(), dialog->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->graphicsEffect() == nullptr; }));
    EXPECT_TRUE(m_root->routes().constFirst()->isVisible());
    EXPECT_TRUE(m_button->isVisible());
}

TEST_F(DialogTest, BarrierTapOutsideTheContentClosesWithAnEmptyResult) {
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overButton());
    ASSERT_EQ(clicked.count(), 1); // the button is reachable without a dialog
    clicked.clear();
    int closed = 0;
    ZlvRouteArguments result = ZlvJson("unset");
    ZlvRoute *dialog = m_root->pushDialog([](QWidget *c) { return box(c); }, {},
                                          [&](const ZlvRouteArguments &r) {
                                              ++closed;
                                              result = r;
                                          });
    // A click on the content keeps it.
    QTest::mouseClick(dialog->page(), Qt::LeftButton);
    EXPECT_EQ(closed, 0);
    // The barrier covers the button below: the click closes the dialog and never reaches it.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overButton());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(m_root->depth(), 1);
}

TEST_F(DialogTest, UndismissibleAndTransparentBarriers) {
    ZlvDialogOptions stays;
    stays.barrierDismissible = false;
    ZlvRoute *dialog = m_root->pushDialog([](QWidget *c) { return box(c); }, stays);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    pressEsc(dialog);
    EXPECT_EQ(m_root->currentRoute(), dialog);
    EXPECT_TRUE(m_root->pop());

    // A transparent barrier still takes the taps; a full-window content draws its own backdrop.
    ZlvDialogOptions clear;
    clear.barrierColor = Qt::transparent;
    clear.fillWindow = true;
    clear.transition = ZlvRouteTransition::none();
    QSignalSpy clicked(m_button, &QPushButton::clicked);
    ZlvRoute *guide = m_root->pushDialog([](QWidget *c) { return new QWidget(c); }, clear);
    EXPECT_EQ(guide->page()->geometry(), guide->rect());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overButton());
    EXPECT_EQ(clicked.count(), 0);
    // Taps on full-window content are the content's business.
    QTest::mouseClick(guide->page(), Qt::LeftButton);
    EXPECT_EQ(m_root->currentRoute(), guide);
    // The page closes its own dialog.
    EXPECT_TRUE(ZlvNavigator::of(guide->page())->pop());
    EXPECT_EQ(m_root->depth(), 1);
}

TEST_F(DialogTest, EscAndTheBackButtonPopTheInnermostNavigatorThatCanGoBack) {
    m_pane->pushNamed(u"filterpage"_s);
    m_pane->pushNamed(u"search"_s);
    QWidget *focus = m_pane->currentRoute()->page();
    focus->setFocus();
    pressEsc(focus);
    EXPECT_EQ(m_pane->depth(), 2);
    pressBackButton(m_pane->currentRoute()->page());
    EXPECT_EQ(m_pane->depth(), 1);
    EXPECT_EQ(m_root->depth(), 1);

    // Nothing left to go back to: the key goes on to the widget as usual.
    QSignalSpy spy(m_root, &ZlvNavigator::routesChanged);
    pressEsc(m_pane->currentRoute()->page());
    EXPECT_EQ(spy.count(), 0);

    // A dialog over the pane goes first.
    m_pane->pushNamed(u"filterpage"_s);
    ZlvNavigator::showDialog(m_button, [](QWidget *c) { return box(c); });
    pressEsc(m_button);
    EXPECT_EQ(m_root->depth(), 1);
    EXPECT_EQ(m_pane->depth(), 2);
}

TEST_F(DialogTest, AWillPopHandlerDecidesWhetherTheRouteGoes) {
    ZlvRoute *route = m_pane->pushNamed(u"filterpage"_s);
    bool allow = false;
    int asked = 0;
    auto context = std::make_unique<QObject>();
    route->addWillPopHandler(context.get(), [&] {
        ++asked;
        return allow;
    });
    pressEsc(route->page());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(m_pane->currentRoute(), route);
    EXPECT_TRUE(m_pane->maybePop()); // taken, though refused
    EXPECT_EQ(m_pane->depth(), 2);
    // A plain pop is no back request.
    allow = true;
    pressBackButton(route->page());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(m_pane->depth(), 1);

    // A handler whose context has gone is not asked; one on the first route may still refuse.
    ZlvRoute *next = m_pane->pushNamed(u"filterpage"_s);
    next->addWillPopHandler(context.get(), [&] { return false; });
    context.reset();
    EXPECT_FALSE(next->hasWillPopHandlers());
    EXPECT_TRUE(m_pane->maybePop());
    EXPECT_EQ(m_pane->depth(), 1);

    ZlvRoute *first = m_pane->currentRoute();
    int firstAsked = 0;
    first->addWillPopHandler(first, [&] {
        ++firstAsked;
        return false;
    });
    pressEsc(first->page());
    EXPECT_EQ(firstAsked, 1);
    EXPECT_EQ(m_pane->depth(), 1);
}

TEST_F(DialogTest, AHandlerMayCloseItsRouteItself) {
    ZlvRoute *route = m_pane->pushNamed(u"filterpage"_s);
    int results = 0;
    route->addWillPopHandler(route, [&] {
        m_pane->pop(ZlvJson("own"));
        return true;
    });
    QObject::connect(route, &ZlvRoute::popped, [&](const ZlvRouteArguments &r) {
        EXPECT_EQ(r.json, ZlvJson("own"));
        ++results;
    });
    EXPECT_TRUE(m_pane->maybePop());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(m_pane->depth(), 1);
}

// The first click of a double click opens a dialog; its second press lands on the barrier, which
// takes it as no tap.
TEST_F(DialogTest, TheSecondPressOfTheDoubleClickThatOpenedADialogKeepsIt) {
    QObject::connect(m_button, &QPushButton::clicked, m_root,
                     [this] { m_root->pushDialog([](QWidget *c) { return box(c); }); });
    zlvDoubleClick(m_button);
    ASSERT_EQ(m_root->depth(), 2);
    EXPECT_TRUE(m_root->currentRoute()->isDialog());
    // A plain tap on the barrier still closes it.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overButton());
    EXPECT_EQ(m_root->depth(), 1);
}

// A dialog fading out takes no click, and the page below gets none through it either.
TEST_F(DialogTest, ADialogOnItsWayOutTakesNoInput) {
    ZlvDialogOptions slow;
    slow.transition = ZlvRouteTransition::fade(60000);
    QPointer<QPushButton> inside;
    ZlvRoute *dialog = m_root->pushDialog(
        [&inside](QWidget *c) {
            inside = new QPushButton(u"inside"_s, c);
            inside->setFixedSize(200, 100);
            return inside.data();
        },
        slow);
    QSignalSpy insideClicked(inside.data(), &QPushButton::clicked);
    QSignalSpy belowClicked(m_button, &QPushButton::clicked);
    const QPoint overInside = inside->mapTo(m_window.get(), inside->rect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overInside);
    ASSERT_EQ(insideClicked.count(), 1);

    inside->setFocus();
    ASSERT_EQ(m_window->focusWidget(), inside.data());
    ASSERT_TRUE(m_root->pop());
    ASSERT_TRUE(dialog->isVisible()); // still fading
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overInside);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, overButton());
    // Nor does a key reach the button that had the focus.
    if (QWidget *focused = m_window->focusWidget())
        QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(insideClicked.count(), 1);
    EXPECT_EQ(belowClicked.count(), 0);
}

// A dialog closes its own route, whatever was pushed over it meanwhile; once gone it closes nothing.
TEST_F(DialogTest, ADialogClosesItsOwnRouteNotTheTopOne) {
    ZlvRoute *dialog = m_root->pushDialog([](QWidget *c) { return box(c); });
    QWidget *content = dialog->page();
    ZlvRoute *above = m_root->push([](QWidget *c) { return new QWidget(c); }, {}, ZlvRouteTransition::none());
    ASSERT_EQ(m_root->depth(), 3);
    ZlvRouteArguments result;
    QObject::connect(dialog, &ZlvRoute::popped, [&](const ZlvRouteArguments &r) { result = r; });
    EXPECT_TRUE(ZlvNavigator::closeRouteOf(content, ZlvJson(true)));
    EXPECT_EQ(result.json, ZlvJson(true));
    EXPECT_EQ(m_root->depth(), 2);
    EXPECT_EQ(m_root->currentRoute(), above);
    EXPECT_FALSE(ZlvNavigator::closeRouteOf(content));
    EXPECT_EQ(m_root->depth(), 2);
}

} // namespace
