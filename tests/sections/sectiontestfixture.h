#pragma once

// Sections in a frame with a root navigator, the native bridge, the message centre and a sample
// service (from the bridge fixture, every overlay message recorded in m_overlay), a pretend window
// size, pages that record what was asked of them, and a silent libVLC.
#include "platform/core/zlvjson.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/child.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/sections/pageblocks.h"

#include <QtTest/QTest>
#include <memory>
#include <utility>
#include <vector>

class SectionTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ZlvWindow::resetForTesting();
        const auto page = [](QWidget *context) -> QWidget * { return new BridgeTestPage(context); };
        // The knowledge page is not a route of the program; here it records what was asked of it.
        ZLVRoutes::instance().registerRoutesWithMap({{QStringLiteral("kZLVArtTrainingSearchPage"), page},
                                                     {QStringLiteral("ZLVArtTrainingDetailPage"), page},
                                                     {QStringLiteral("kZLVHomeKnowledgePage"), page}});
        m_frame->resize(1200, 900);
        m_frame->show();
    }
    void TearDown() override {
        ZlvWindow::resetForTesting();
        BridgeTest::TearDown();
    }

    static void setWindow(int width, int height) {
        ZlvWindow::instance().setSizeForTesting(QSize(width, height));
    }

    // Puts a section on the home page of the root navigator, `width` wide, laid out.
    template <typename View> View *place(View *view, int width) {
        view->setParent(homePage());
        view->move(0, 0);
        view->show();
        view->resize(width, qMax(1, view->sizeHint().height()));
        if (view->layout())
            view->layout()->activate();
        view->resize(width, qMax(1, view->sizeHint().height()));
        return view;
    }
    // Clicks the middle of `widget` as a user would: the press goes to whatever is shown there.
    static void click(QWidget *widget) {
        ASSERT_NE(widget, nullptr);
        const QPoint middle = widget->rect().center();
        QWidget *target = widget->childAt(middle);
        if (!target)
            target = widget;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, middle));
    }
    void signIn() { BridgeTest::signIn(); }
    [[nodiscard]] std::vector<QString> postNames() const {
        std::vector<QString> names;
        for (const Post &post : m_posts)
            names.push_back(post.name);
        return names;
    }
    static void silentVlc() {
        if (!ZlvVlcEngine::isInitialised()) {
            ZlvVlcEngine::setAudioOutput(QStringLiteral("adummy"));
            ZlvVlcEngine::initialise();
        }
    }
    // A block of `blockIndex` with an integer type id.
    static std::shared_ptr<const Child> blockOf(const char *blockIndex, const ZlvJson &items,
                                                ZlvJson extra = ZlvJson::object()) {
        extra["blockIndex"] = blockIndex;
        return block(items, extra);
    }
    [[nodiscard]] std::vector<ZlvJson> postsOf(const QString &name) const {
        std::vector<ZlvJson> bodies;
        for (const Post &post : m_posts) {
            if (post.name == name)
                bodies.push_back(post.body);
        }
        return bodies;
    }
};
