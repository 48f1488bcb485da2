// The shot lines of scripts/screens.d: every field, JSON arguments with blanks, and the lines that
// are no shot or a mistake.
#include "tools/screenshots/lib/zlvscreenshot.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Action = ZlvScreenShot::Action;

namespace {

// Parses one line that carries nearly every field, then a table with one row for each kind of
// action, then lines that give a display scale or a screen.
TEST(ZlvScreenShotTest, ReadsEveryField) {
    QString error;
    // The leading and doubled blanks must not shift the fields. The JSON holds blanks and a brace
    // pair inside a string, so its end can't be found by splitting at blanks, and the three flags
    // after it show that reading resumes in the right place.
    const auto shot = ZlvScreenShot::parse(
        u"  search-dino  1920x1080 route=/search args={\"searchText\": \"恐龙 {1}\", \"n\": [1, 2]} end signed-in maximized"_s,
        &error);
    // An assertion, not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(shot) << error.toStdString();
    EXPECT_EQ(shot->name, u"search-dino"_s);
    EXPECT_EQ(shot->size, QSize(1920, 1080));
    EXPECT_EQ(shot->action, Action::route);
    EXPECT_EQ(shot->target, u"/search"_s);
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(shot->arguments, (ZlvJson{{"searchText", "恐龙 {1}"}, {"n", {1, 2}}}));
    EXPECT_TRUE(shot->scrollToEnd);
    EXPECT_TRUE(shot->signedIn);
    EXPECT_TRUE(shot->maximized);

    // The quoted click row shows that the quotes are dropped while both blanks inside them stay in
    // the target.
    const struct {
        const char16_t *line;
        Action action;
        const char16_t *target;
    } rows[] = {
        {u"home 1280x800", Action::none, u""},
        {u"hot 1280x800 tab=推荐", Action::tab, u"推荐"},
        {u"card 1280x800 click=动画/小熊学画画", Action::click, u"动画/小熊学画画"},
        {u"card 1280x800 click=\"动画/小猪佩奇  第九季\" ", Action::click, u"动画/小猪佩奇  第九季"},
        {u"video 1280x800 window-route=tv/tvPlayer args={\"videoId\":\"1\"}", Action::windowRoute,
         u"tv/tvPlayer"},
        {u"login 1280x800 post=kOrvex_Desktop_login_tip_key", Action::post, u"kOrvex_Desktop_login_tip_key"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.line).toStdString());
        const auto parsed = ZlvScreenShot::parse(QString::fromUtf16(row.line), &error);
        ASSERT_TRUE(parsed) << error.toStdString();
        EXPECT_EQ(parsed->action, row.action);
        EXPECT_EQ(parsed->target, QString::fromUtf16(row.target));
        // What a line leaves out keeps its default: flags false, scale 0, screen empty.
        EXPECT_FALSE(parsed->scrollToEnd || parsed->signedIn);
        EXPECT_FALSE(parsed->firstWindow);
        EXPECT_EQ(parsed->scale, 0);
        EXPECT_TRUE(parsed->screen.isEmpty());
    }

    // The runner's first window on a screen of its own at a display scale.
    const auto scaled = ZlvScreenShot::parse(u"small-home first tab=推荐 scale=2 screen=1366x768"_s, &error);
    // The word "first" stands where the size would, so the size stays empty.
    ASSERT_TRUE(scaled) << error.toStdString();
    EXPECT_TRUE(scaled->firstWindow);
    EXPECT_TRUE(scaled->size.isEmpty());
    EXPECT_EQ(scaled->scale, 2.0);
    EXPECT_EQ(scaled->screen, QSize(1366, 768));
    EXPECT_EQ(scaled->action, Action::tab);
    const auto sized = ZlvScreenShot::parse(u"wide 1920x1080 scale=1.5"_s, &error);
    ASSERT_TRUE(sized) << error.toStdString();
    EXPECT_FALSE(sized->firstWindow);
    // 1.5 and 2 are exact in binary, so plain equality is enough for the scales.
    EXPECT_EQ(sized->scale, 1.5);
}

TEST(ZlvScreenShotTest, BlankLinesAndCommentsAreNoShotsAndMistakesSayWhy) {
    // Starts with text in it, so the check after the blank line passes only if parse clears it. No
    // shot with an empty error means a line to skip; no shot with a message means a mistake.
    QString error = u"stale"_s;
    EXPECT_FALSE(ZlvScreenShot::parse(u"   "_s, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(ZlvScreenShot::parse(u"# name size action"_s, &error));
    EXPECT_TRUE(error.isEmpty());

    // A scale of 0 is refused here, which leaves 0 free to mean that no scale was given.
    for (const char16_t *line : {
             u"hot",                                        // no size
             u"hot tab=推荐",                               // size not second
             u"../escape 1280x800",                         // not a file name
             u"hot 1280x800 tab=",                          // no value
             u"card 1280x800 click=小熊学画画",             // no tab
             u"card 1280x800 click=\"动画/小猪佩奇 第九季", // no closing quote
             u"card 1280x800 click=\"动画/小猪\"佩奇\"",    // a quote inside the quotes
             u"hot 1280x800 tab=推荐 route=/search",        // two actions
             u"hot 1280x800 scroll",                        // unknown field
             u"hot 1280x800 route=/search args={\"a\":",    // JSON cut short
             u"hot 1280x800 route=/search args=nope",       // not JSON
             u"hot first scale=0",                          // no scale
             u"hot first scale=big",                        // not a number
             u"hot first screen=large",                     // not a size
         }) {
        SCOPED_TRACE(QString::fromUtf16(line).toStdString());
        EXPECT_FALSE(ZlvScreenShot::parse(QString::fromUtf16(line), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace
