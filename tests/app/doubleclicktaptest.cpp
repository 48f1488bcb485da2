// The program's own tap widgets take a double click as one tap and a later click as another.
#include "account/mine/ui/zlvminetaparea.h"
#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/search/model/searchprogramvideo.h"
#include "app/pages/search/ui/zlvsearchanthologycell.h"
#include "platform/ui/zlvnetworkimage.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/support/zlvdoubleclick.h"
#include "uikit/utils/zlvbackdropfilterblur.h"

#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Pairs a widget's name, printed when a check fails, with a factory that wires the given callback
// to the widget's tap. Setter, signal and constructor wiring all stay inside the factories, so one
// loop can drive the different widgets.
struct TapWidgetCase {
    const char *name;
    std::function<QWidget *(std::function<void()> tapped, QWidget *parent)> make;
};

TEST(DoubleClickTapTest, EveryTapWidgetTakesADoubleClickAsOneTap) {
    const TapWidgetCase cases[] = {
        {"section card",
         [](auto tapped, QWidget *parent) {
             auto *area = new ZlvSectionTapArea(parent);
             area->setOnTap(tapped);
             return area;
         }},
        {"mine row",
         [](auto tapped, QWidget *parent) {
             auto *area = new ZLVMineTapArea(parent);
             QObject::connect(area, &ZLVMineTapArea::clicked, tapped);
             return area;
         }},
        {"network image",
         [](auto tapped, QWidget *parent) {
             auto *image = new ZlvNetworkImage(parent);
             QObject::connect(image, &ZlvNetworkImage::clicked, tapped);
             return image;
         }},
        {"home tab",
         [](auto tapped, QWidget *parent) {
             auto *row = new ZLVHomeTabRow(parent);
             QObject::connect(row, &ZLVHomeTabRow::clicked, tapped);
             return row;
         }},
        {"episode cell",
         [](auto tapped, QWidget *parent) {
             return new ZLVSearchAnthologyCell(1, SearchProgramVideo{}, tapped, parent);
         }},
        {"filter label",
         [](auto tapped, QWidget *parent) {
             return new ZLVFilterLabelText(u"全部"_s, false, tapped, parent);
         }},
        {"dialog backdrop",
         [](auto tapped, QWidget *parent) { return new ZLVBackdropFilterBlur(tapped, parent); }},
    };
    for (const TapWidgetCase &c : cases) {
        // A new window and counter for each case keep one widget's taps out of the next one's
        // count.
        QWidget window;
        window.resize(200, 100);
        auto *layout = new QVBoxLayout(&window);
        // Without margins the widget can use the window's whole area, being the layout's only
        // item.
        layout->setContentsMargins(0, 0, 0, 0);
        int taps = 0;
        QWidget *widget = c.make([&taps] { ++taps; }, &window);
        layout->addWidget(widget);
        window.show();
        // The window must be on screen before input is sent. A failure here ends the whole test,
        // so later cases do not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << c.name;
        zlvDoubleClick(widget);
        // 0 would mean the double click was lost, 2 that its second press counted as another tap.
        EXPECT_EQ(taps, 1) << c.name;
        // Sent to the native window, so the point is in window coordinates; geometry() is relative
        // to the parent, which is that window, so its centre needs no mapping.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget->geometry().center());
        // The counter is not reset: 1 from the double click plus 1 here. Staying at 1 would mean
        // the widget still ignores clicks after a double click.
        EXPECT_EQ(taps, 2) << c.name;
    }
}

} // namespace
