// Objects handed down the widget tree: the nearest provision wins and is made at the first read.
#include "platform/core/zlvchangenotifier.h"
#include "platform/ui/zlvprovider.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks lookup by type up the widget tree, from the asking widget itself through its ancestors.
// The tree is frame, home, an unnamed widget, then deep. A factory runs at the first read and its
// result is kept, while a value is handed over ready made.
class Session final : public ZlvChangeNotifier {};
class TopBar final : public ZlvChangeNotifier {};

TEST(ProviderTest, NearestProvisionIsCreatedLazilyAndOnce) {
    QWidget frame;
    auto *home = new QWidget(&frame);
    auto *deep = new QWidget(new QWidget(home));
    Session session;
    int created = 0;
    ZlvProvider::provide<Session>(&frame, [&] {
        ++created;
        return &session;
    });
    EXPECT_EQ(created, 0);
    EXPECT_EQ(ZlvProvider::of<Session>(deep), &session);
    EXPECT_EQ(ZlvProvider::of<Session>(&frame), &session);
    EXPECT_EQ(ZlvProvider::of<Session>(home), &session);
    // Three reads from three widgets share the one object the factory returned.
    EXPECT_EQ(created, 1);

    auto *bar = new TopBar();
    bar->setParent(home);
    ZlvProvider::provideValue<TopBar>(home, bar);
    EXPECT_EQ(ZlvProvider::of<TopBar>(deep), bar);
    // Lookup only climbs: what home provides is out of the frame's sight.
    EXPECT_EQ(ZlvProvider::of<TopBar>(&frame), nullptr);

    Session inner;
    // The nearer session hides the frame's for home and below, and the frame keeps its own.
    ZlvProvider::provideValue<Session>(home, &inner);
    EXPECT_EQ(ZlvProvider::of<Session>(deep), &inner);
    EXPECT_EQ(ZlvProvider::of<Session>(&frame), &session);
    EXPECT_EQ(ZlvProvider::of<Session>(nullptr), nullptr);
}

} // namespace
