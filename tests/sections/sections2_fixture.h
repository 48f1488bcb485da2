#pragma once

// The sections of the second batch in a frame with a root navigator, the native bridge, the
// message centre and a sample service (from the bridge fixture), plus a pretend window size.
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/child.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/sections/pageblocks.h"

#include <QtTest/QTest>
#include <memory>

class Sections2Test : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        ZlvWindow::resetForTesting();
        const auto page = [](QWidget *context) -> QWidget * { return new BridgeTestPage(context); };
        ZLVRoutes::instance().registerRoutesWithMap({{QStringLiteral("kZLVArtTrainingSearchPage"), page}});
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
};
