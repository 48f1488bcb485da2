#pragma once

// The sections of the second batch in a frame with a root navigator, the native bridge, the
// message centre and a sample service (from the bridge fixture), plus a pretend window size.
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/child.h"
#include "tests/routes/bridgetestfixture.h"

#include <QtTest/QTest>
#include <memory>

class Sections2Test : public BridgeTest {
protected:
    using Json = nlohmann::ordered_json;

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

    // A page block with an integer type id; `extra` keys are added as they are.
    static std::shared_ptr<const Child> block(const Json &items, const Json &extra = Json::object()) {
        Json json = {{"blockName", "精选"}, {"blockIndex", "NEW_APP_CHOICE_BLOCK"},
                     {"typeId", 1},         {"moreLabel", "更多"},
                     {"jumpUrl", ""},       {"blockItems", items}};
        for (const auto &[key, value] : extra.items())
            json[key] = value;
        std::optional<Child> child = Child::fromJson(json);
        EXPECT_TRUE(child.has_value());
        return child ? std::make_shared<const Child>(*child) : nullptr;
    }
    // `count` programme cards titled "t0", "t1", ... with detail ids "v0", "v1", ...
    static Json programmeItems(int count, const char *skipType = "4f235f1c60249c3aeee54f35191be858") {
        Json items = Json::array();
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            items.push_back({{"itemTitle", "t" + n},
                             {"itemDesc", "d" + n},
                             {"detailId", "v" + n},
                             {"imgUrl", "https://127.0.0.1:1/img/c" + n + ".jpg"},
                             {"skipType", skipType}});
        }
        return items;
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
