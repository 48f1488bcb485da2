// The global overlay: one uncounted loading indicator and the centred messages, driven through
// the hub as the request pipeline drives it.
#include "platform/ui/zlvoverlay.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvtimer.h"
#include "tests/support/zlvlayoutoracle.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Drives the overlay mostly through the static hub calls and checks what it then shows. Each test
// gets a fresh, exposed 800x600 overlay, which the hub reaches because constructing it makes it
// the current sink. Message time moves only when a test advances it, so the tests can stop one
// millisecond before a message ends. Indicator and message take turns: showing either takes the
// other down.
class OverlayTest : public ::testing::Test {
protected:
    // The messages' time runs on the manual clock.
    void SetUp() override {
        ZlvTimer::setManualClockForTesting(true);
        m_overlay = std::make_unique<ZlvOverlay>();
        m_overlay->resize(800, 600);
        m_overlay->show();
        // Clicks go through windowHandle(), so the window has to be exposed first. A fatal failure
        // here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_overlay.get()));
    }
    void TearDown() override {
        // The overlay goes before the clock is switched back, so it lives wholly on manual time. A
        // test may have reset the pointer already; a second reset does nothing.
        m_overlay.reset();
        ZlvTimer::setManualClockForTesting(false);
    }
    // Found by object name, so that name is part of what the tests rely on; a renamed box gives
    // null.
    [[nodiscard]] QWidget *messageBox() const {
        return m_overlay->findChild<QWidget *>(u"zlvOverlayMessage"_s);
    }

    std::unique_ptr<ZlvOverlay> m_overlay;
};

TEST_F(OverlayTest, InstallsItselfAsTheSinkWhileItLives) {
    EXPECT_EQ(ZlvOverlayHub::sink(), m_overlay.get());
    {
        // Construction alone registers the sink: this overlay is never shown. Its destructor has
        // to bring back the outer one, not clear the sink.
        ZlvOverlay inner;
        EXPECT_EQ(ZlvOverlayHub::sink(), &inner);
    }
    EXPECT_EQ(ZlvOverlayHub::sink(), m_overlay.get());
    m_overlay.reset();
    EXPECT_EQ(ZlvOverlayHub::sink(), nullptr);
    ZlvOverlayHub::showLoading(); // no sink: nothing happens
}

TEST_F(OverlayTest, LoadingIsNotCounted) {
    ZlvOverlayHub::showLoading();
    // Two shows and one hide must leave nothing shown; a counter would still stand at 1 here.
    ZlvOverlayHub::showLoading();
    EXPECT_TRUE(m_overlay->isLoadingShown());
    ZlvOverlayHub::hideLoading();
    EXPECT_FALSE(m_overlay->isLoadingShown());
    ZlvOverlayHub::hideLoading();
    EXPECT_FALSE(m_overlay->isLoadingShown());
}

TEST_F(OverlayTest, EachKindShowsItsTextCentredForTwoSeconds) {
    const struct {
        void (*show)(const QString &);
        ZlvToastKind kind;
        QString text;
    } cases[] = {
        {&ZlvOverlayHub::toast, ZlvToastKind::toast, u"已收藏"_s},
        {&ZlvOverlayHub::success, ZlvToastKind::success, u"登录成功"_s},
        {&ZlvOverlayHub::error, ZlvToastKind::error, u"服务器繁忙"_s},
        {&ZlvOverlayHub::info, ZlvToastKind::info, u"请先登录"_s},
    };
    // One spy spans the whole loop, so the final 4 means one signal for each message.
    QSignalSpy hidden(m_overlay.get(), &ZlvOverlay::messageHidden);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        c.show(c.text);
        EXPECT_TRUE(m_overlay->isMessageShown());
        EXPECT_EQ(m_overlay->messageText(), c.text);
        EXPECT_EQ(m_overlay->messageKind(), c.kind);
        // QRect::center() rounds to whole pixels, (399, 299) for 800x600, so each axis may be off
        // by one.
        EXPECT_LE((messageBox()->geometry().center() - m_overlay->rect().center()).manhattanLength(), 2);
        // 1999 ms leaves the message up and 1 ms more ends it, which pins its time to exactly 2000
        // ms.
        ZlvTimer::advanceForTesting(1999ms);
        EXPECT_TRUE(m_overlay->isMessageShown());
        ZlvTimer::advanceForTesting(1ms);
        EXPECT_FALSE(m_overlay->isMessageShown());
        EXPECT_EQ(m_overlay->messageText(), QString());
    }
    EXPECT_EQ(hidden.count(), 4);
}

TEST_F(OverlayTest, AMessageKeepsToOneLineWhileItFitsAndWrapsWithinTheBoxBeyond) {
    // Twelve characters repeated six times make 72, too many for one line in the 640 pixels that
    // four fifths of an 800 overlay allow.
    const QString longText = QString(u"预约成功，上线后会通知您"_s).repeated(6);
    const struct {
        QSize overlay;
        QString text;
        bool oneLine;
    } cases[] = {
        {{800, 600}, u"预约成功，上线后会通知您"_s, true},
        {{1280, 800}, u"预约成功，上线后会通知您"_s, true},
        {{800, 600}, longText, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_overlay->resize(c.overlay);
        // The clock stands still in this loop, so from the second case on the message replaces one
        // still showing.
        ZlvOverlayHub::success(c.text);
        QLabel *text = nullptr;
        // The label is picked by its full text, so wrapping must not put line breaks into the
        // string itself.
        for (QLabel *label : messageBox()->findChildren<QLabel *>()) {
            if (label->text() == c.text)
                text = label;
        }
        ASSERT_NE(text, nullptr);
        // Laid out as the label lays it out: one ink box per line.
        const zlvlayout::ShownText shown = zlvlayout::shownTextOf(text);
        const auto lines = zlvlayout::inkOfText(shown.text, shown.font, shown.area, shown.flags);
        EXPECT_EQ(lines.size() == 1, c.oneLine) << lines.size() << " lines";
        EXPECT_TRUE(zlvlayout::faultsOf(m_overlay.get()).isEmpty())
            << zlvlayout::faultsOf(m_overlay.get()).join(u'\n').toStdString();
        EXPECT_LE(messageBox()->width(), c.overlay.width() * 4 / 5);
    }
}

TEST_F(OverlayTest, AMessageReplacesTheIndicatorAndLoadingReplacesAMessage) {
    ZlvOverlayHub::showLoading();
    ZlvOverlayHub::error(u"服务器繁忙"_s);
    EXPECT_FALSE(m_overlay->isLoadingShown());
    EXPECT_EQ(m_overlay->messageText(), u"服务器繁忙"_s);
    // Hiding the indicator leaves the message its time.
    ZlvOverlayHub::hideLoading();
    EXPECT_TRUE(m_overlay->isMessageShown());
    ZlvOverlayHub::showLoading();
    EXPECT_TRUE(m_overlay->isLoadingShown());
    EXPECT_FALSE(m_overlay->isMessageShown());
}

TEST_F(OverlayTest, ANewMessageRunsItsOwnTime) {
    QSignalSpy hidden(m_overlay.get(), &ZlvOverlay::messageHidden);
    ZlvOverlayHub::toast(u"一"_s);
    ZlvTimer::advanceForTesting(1500ms);
    ZlvOverlayHub::toast(u"二"_s);
    // The total is now 3499 ms: the first message would have ended at 2000, the second ends at
    // 3500. A count of 0 shows that neither the replacement nor the first message's old deadline
    // signals.
    ZlvTimer::advanceForTesting(1999ms);
    EXPECT_EQ(m_overlay->messageText(), u"二"_s);
    EXPECT_EQ(hidden.count(), 0);
    ZlvTimer::advanceForTesting(1ms);
    EXPECT_FALSE(m_overlay->isMessageShown());
    EXPECT_EQ(hidden.count(), 1);
}

TEST_F(OverlayTest, ContentFillsTheOverlayAndStillTakesClicksUnderTheLayers) {
    auto *button = new QPushButton(u"content"_s);
    m_overlay->setContent(button);
    EXPECT_EQ(m_overlay->content(), button);
    EXPECT_EQ(button->geometry(), m_overlay->rect());
    QSignalSpy clicked(button, &QPushButton::clicked);
    ZlvOverlayHub::showLoading();
    // Sent to the window, not the button, so Qt's own hit testing picks the receiver. A layer that
    // took mouse events would swallow the click.
    QTest::mouseClick(m_overlay->windowHandle(), Qt::LeftButton, {}, m_overlay->rect().center());
    EXPECT_EQ(clicked.count(), 1);
    ZlvOverlayHub::info(u"提示"_s);
    QTest::mouseClick(m_overlay->windowHandle(), Qt::LeftButton, {}, m_overlay->rect().center());
    EXPECT_EQ(clicked.count(), 2);
    m_overlay->resize(400, 300);
    EXPECT_EQ(button->geometry(), m_overlay->rect());
}

} // namespace
