// Loading another video into an open detail page: the information column stays where the user
// left it, clicks land on the cells they were aimed at, and the page shows one video at a time.
#include "platform/media/zlvvlcplayer.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "tests/video/videopagetestfixture.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidget.h"
#include "video/pages/desktop/zelvotvcontrollerwindowsandlinuxwidgetstate.h"
#include "video/pages/videoplayerslot.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

class VideoDetailReloadTest : public VideoPageTest {
protected:
    static QString shownId(VideoDetailState *state) {
        return state->viewModel().notifier().videoInfo().value()->id.value_or(QString());
    }
    static ZelvoTVControllerWindowsAndLinuxWidget *desktopPlayer(VideoDetailState *state) {
        return state->playerSlot()->desktopPlayer();
    }
    static QScrollBar *columnScroll(VideoDetailState *state) {
        auto *column = qobject_cast<QScrollArea *>(state->infoColumn());
        return column ? column->verticalScrollBar() : nullptr;
    }
    // The shown episode cells, left to right.
    static QList<ZlvSectionTapArea *> episodeCells(VideoDetailState *state) {
        QList<ZlvSectionTapArea *> cells;
        for (ZlvSectionTapArea *cell : state->findChildren<ZlvSectionTapArea *>(u"episodeCell"_s))
            if (cell->isVisible())
                cells << cell;
        std::sort(cells.begin(), cells.end(), [](QWidget *a, QWidget *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        return cells;
    }
    // A click where a person would click: on whatever the window shows at that point.
    void clickWindowAt(QPoint inWindow) {
        QWidget *target = m_window->childAt(inWindow);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window.get(), inWindow));
    }
};

} // namespace

TEST_F(VideoDetailReloadTest, EpisodeLoadsKeepTheColumnWhereTheUserLeftItAndClicksHitTheirCells) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(desktopPlayer(state) != nullptr && episodeCells(state).size() == 4 && columnScroll(state),
                 10000);
    QTest::qWait(50);
    QScrollBar *scroll = columnScroll(state);
    ASSERT_GT(scroll->maximum(), 20);
    ASSERT_EQ(scroll->value(), 0);

    // One load at the top: the title row stays in view.
    QTest::mouseClick(episodeCells(state)[1], Qt::LeftButton);
    ZLV_WAIT_FOR(shownId(state) == u"v-bear-2025-02"_s && episodeCells(state).size() == 4, 10000);
    QTest::qWait(50);
    EXPECT_EQ(columnScroll(state)->value(), 0);

    // Three quick clicks, each where the user saw its cell before the first one: every click
    // reaches that cell's episode, and the last one plays.
    scroll = columnScroll(state);
    scroll->setValue(12);
    QTest::qWait(0);
    QList<QPoint> aimed;
    for (ZlvSectionTapArea *cell : episodeCells(state))
        aimed << cell->mapTo(m_window.get(), cell->rect().center());
    const struct {
        int cell;
        QString id;
    } clicks[] = {{0, u"v-bear-2025-01"_s}, {2, u"v-bear-2025-03"_s}, {3, u"v-bear-2025-04"_s}};
    for (const auto &click : clicks) {
        SCOPED_TRACE(click.cell);
        clickWindowAt(aimed[click.cell]);
        ZLV_WAIT_FOR(shownId(state) == click.id, 10000);
        QTest::qWait(0);
        EXPECT_EQ(columnScroll(state)->value(), 12);
    }
    ZLV_WAIT_FOR(desktopPlayer(state) && desktopPlayer(state)->state()->player()->isPlaying() &&
                     state->viewModel().notifier().playInfo().value()->url ==
                         desktopPlayer(state)->state()->openedUrl(),
                 kPlayWaitMs);
    EXPECT_TRUE(episodeCells(state)[3]->property("playing").toBool());
    EXPECT_EQ(columnScroll(state)->value(), 12);
}

TEST_F(VideoDetailReloadTest, AnEpisodeWhoseAddressFailsStopsThePreviousOne) {
    VideoDetailState *state = openPage(Json{{"videoId", "v-bear-2025-01"}});
    ASSERT_NE(state, nullptr);
    ZLV_WAIT_FOR(desktopPlayer(state) && desktopPlayer(state)->state()->player()->isPlaying() &&
                     episodeCells(state).size() == 4,
                 kPlayWaitMs);
    service().setFault(u"/api/v1/video/*"_s, {.status = 500});
    QTest::mouseClick(episodeCells(state)[1], Qt::LeftButton);
    ZLV_WAIT_FOR(shownId(state) == u"v-bear-2025-02"_s, 10000);
    ZLV_WAIT_FOR(desktopPlayer(state) == nullptr, 10000);
    EXPECT_FALSE(state->playerSlot()->findChild<QWidget *>(u"regionLimit"_s)->isVisible());
}
