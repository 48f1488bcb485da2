// The art organisation detail and introduction pages: what they ask for, the blocks they show,
// where their controls lead, and answers they cannot read.
#include "app/pages/art/ui/zlvarttrainingdetailpage.h"
#include "app/pages/art/ui/zlvarttrainingintroducepage.h"
#include "app/pages/art/viewmodel/zlvarttrainingdetailviewmodel.h"
#include "app/pages/art/viewmodel/zlvarttrainingintroduceviewmodel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvvirtuallist.h"
#include "tests/app/arttestfixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
const QString kDetail = u"/art/org/getDetail"_s;
const QString kIntro = u"/art/org/getOrgIntro"_s;

// Finds the first descendant of that name at any depth, or null. Where cells share a name, such as
// artCoursePrice, the result is the first one found.
template <class W> W *namedChild(QWidget *page, const QString &name) {
    return page->findChild<W *>(name);
}
} // namespace

class ArtDetailPageTest : public ArtTest {
protected:
    // Opens the page and waits until its record has been read. Returns null if the page did not
    // open. The wait uses the EXPECT form because a fatal gtest assertion cannot stand in a
    // function that returns a value.
    ZLVArtTrainingDetailPage *openDetail(const Json &arguments) {
        auto *page = open<ZLVArtTrainingDetailPage>(u"ZLVArtTrainingDetailPage"_s, arguments);
        if (page) {
            ZLV_EXPECT_WAIT_FOR(page->viewModel()->detailModel().has_value(), 60000);
        }
        QTest::qWait(100); // the column is laid out
        return page;
    }
};

TEST_F(ArtDetailPageTest, TheDetailSendsTheIdAsTextAndTheIntroductionKeepsItsKind) {
    struct Case {
        Json arguments;
        std::string orgId;
        Json introId;
    };
    // The same arguments give two kinds of id: 58 goes out as the text "58" in the detail request
    // and as the number 58 in the introduction request. Arguments without an id give the text
    // "null" and a JSON null; no arguments at all give "0" in both.
    const std::vector<Case> cases = {
        {Json{{"id", "57"}}, "57", "57"},
        {Json{{"id", 58}, {"lat", 28.2}, {"lng", 112.9}}, "58", 58},
        {Json{{"name", "x"}}, "null", nullptr},
        {Json(), "0", "0"},
    };
    startNavigator();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.dump());
        // Each case starts from an empty record, so the waits for exactly one request cannot be
        // met by an earlier case.
        service().clearRequests();
        ZlvRoute *route = m_root->pushNamed(u"ZLVArtTrainingDetailPage"_s, c.arguments);
        ASSERT_NE(route, nullptr);
        ZLV_WAIT_FOR(sent(kDetail).size() == 1, 10000);
        // The coordinates are the same in every case: the lat and lng passed in the second one do
        // not reach the request.
        const Json expected{{"orgId", c.orgId}, {"addrLat", "28.239451"}, {"addrLng", "113.044553"}};
        EXPECT_EQ(sent(kDetail).first(), expected);
        EXPECT_EQ(keysOf(sent(kDetail).first()), keysOf(expected));
        m_root->pushNamed(u"ZLVArtTrainingIntroducePage"_s, c.arguments);
        ZLV_WAIT_FOR(sent(kIntro).size() == 1, 10000);
        EXPECT_EQ(sent(kIntro).first(), (Json{{"orgId", c.introId}}));
        m_root->popUntilFirst();
    }
    // Without coordinates in the store each falls back on its own.
    ZLVLocationManager::shareInstance().excuteUpdateData(Json{{"cityCode", "430100"}, {"lng", "113.0"}});
    service().clearRequests();
    m_root->pushNamed(u"ZLVArtTrainingDetailPage"_s, Json{{"id", "57"}});
    ZLV_WAIT_FOR(sent(kDetail).size() == 1, 10000);
    // The store was given a longitude but no latitude, so only the latitude takes the default
    // while "113.0" is sent as stored.
    EXPECT_EQ(sent(kDetail).first()["addrLat"], ZLVArtTrainingDetailViewModel::kDefaultLat);
    EXPECT_EQ(sent(kDetail).first()["addrLng"], "113.0");
}

TEST_F(ArtDetailPageTest, TheBlocksShowTheRecordAndItsControlsLeadWhereTheyShould) {
    ZLVArtTrainingDetailPage *page = openDetail(Json{{"id", "57"}});
    ASSERT_NE(page, nullptr);
    // This refers into the page's view model, so it holds only while the page exists. The pages
    // opened below are pushed on top of it and leave it alive.
    const ZlvArtTrainingDetailModel &model = *page->viewModel()->detailModel();
    for (const char *block : {"artDetailHead", "artDetailCourses", "artDetailIntroduce", "artDetailSimilar",
                              "artDetailServices", "artDetailBanner"})
        EXPECT_NE(namedChild<QWidget>(page, QString::fromLatin1(block)), nullptr) << block;
    QStringList texts;
    for (QLabel *label : page->findChildren<QLabel *>())
        texts << label->text();
    for (const QString &fixed : QStringList{model.orgName, model.addrCounty + u" >"_s})
        EXPECT_TRUE(texts.contains(fixed)) << fixed.toStdString();
    // Whole amounts keep one decimal place; only "1" is the recommendation flag.
    EXPECT_EQ(namedChild<QLabel>(page, u"artCoursePrice"_s)->text(), u"99.0"_s);
    EXPECT_EQ(namedChild<QLabel>(page, u"artCourseOriginPrice"_s)->text(), u"198.0"_s);
    EXPECT_EQ(page->findChildren<QLabel *>(u"artCourseRecommend"_s).size(), 1);
    // Comparing with the whole list works because the sample lists are short; with long ones only
    // the cells near the view are made.
    EXPECT_EQ(page->findChildren<QWidget *>(u"artCourseCell"_s).size(), qsizetype(model.courseList.size()));
    EXPECT_EQ(page->findChildren<QWidget *>(u"artSimilarCell"_s).size(),
              qsizetype(model.otherOrgList.size()));
    EXPECT_EQ(page->findChildren<QWidget *>(u"artServiceCell"_s).size(), 2);
    EXPECT_EQ(namedChild<QWidget>(page, u"artDetailSimilar"_s)->findChild<ZlvVirtualList *>()->columns(), 2);

    // Native destinations: the login dialog when signed out, the download guide when signed in.
    QTest::mouseClick(namedChild<QToolButton>(page, u"artDetailPhone"_s), Qt::LeftButton);
    ZLVUserInfoViewModel::shareInstance().setToken(ZlvSampleService::validToken());
    QTest::mouseClick(page->findChildren<QWidget *>(u"artCourseCell"_s).first(), Qt::LeftButton);
    QTest::mouseClick(page->findChildren<QWidget *>(u"artServiceCell"_s).last(), Qt::LeftButton);
    namedChild<QPushButton>(page, u"artDetailBanner"_s)->click();
    // The jumps are listed in click order: the phone while signed out, then the course, the last
    // service and the banner after the token was set. Moving setToken changes the expected keys.
    EXPECT_EQ(nativeJumps, (QStringList{u"kOrvex_Desktop_login_tip_key"_s, u"kOrvex_Desktop_notfound_key"_s,
                                        u"kOrvex_Desktop_notfound_key"_s, u"kOrvex_Desktop_notfound_key"_s}));
    EXPECT_TRUE(m_console->contains(ZLVArtTrainingDetailPage::courseUri(model.courseList.front().id)));
    EXPECT_TRUE(m_console->contains(u"art/orgJoin"_s));
    EXPECT_TRUE(m_console->contains(u"Course："_s + QString::number(model.courseList.front().id)));
    // The console never shows the whole number.
    EXPECT_TRUE(m_console->contains(u"拨打电话："_s));
    EXPECT_FALSE(m_console->contains(u"拨打电话："_s + model.orgContactTel));

    // A similar organisation opens another detail page with its id and coordinates.
    QTest::mouseClick(page->findChildren<QWidget *>(u"artSimilarCell"_s).first(), Qt::LeftButton);
    const ZlvArtTrainingDetailModel &other = model.otherOrgList.front();
    EXPECT_EQ(m_root->currentRoute()->name(), u"ZLVArtTrainingDetailPage"_s);
    EXPECT_EQ(m_root->currentRoute()->arguments().json,
              (Json{{"id", other.orgId}, {"lat", other.addrLat}, {"lng", other.addrLng}}));
    // The first page has to be on top again before its introduction block is tapped.
    m_root->pop();
    // The introduction block passes the page's own arguments on.
    QTest::mouseClick(namedChild<QWidget>(page, u"artDetailIntroduceTap"_s), Qt::LeftButton);
    EXPECT_EQ(m_root->currentRoute()->name(), u"ZLVArtTrainingIntroducePage"_s);
    EXPECT_EQ(m_root->currentRoute()->arguments().json, (Json{{"id", "57"}}));
}

TEST_F(ArtDetailPageTest, OnlySimilarOrganisationsShowTheirScore) {
    // The head block shows its fixed texts whatever the record holds.
    Json org = service().data(u"art-orgs"_s)[0];
    // The detail page reads a record without its pictures; the introduction page does not, as
    // AnUnreadableAnswerKeepsBothPagesLoading shows.
    org.erase("environmentPicsList");
    // A score and a comment count that differ from the head's fixed texts, so a head that used the
    // record would be noticed.
    org["orgScore"] = 4.8;
    org["commentsCount"] = 12;
    Json others = Json::array();
    // A zero score reads as 暂无评分, and a whole one keeps its decimal place: 4.0 gives "4.0".
    for (const double score : {0.0, 4.5, 4.0}) {
        Json other = org;
        other["orgScore"] = score;
        others.push_back(other);
    }
    // The list is attached after the three copies were taken from org, so no entry contains the
    // list it belongs to.
    org["otherOrgList"] = others;
    // The handler captures org by value at this point; edits made to it later would not be served.
    service().addPlainRoute(u"POST"_s, kDetail,
                            [org](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(org); });
    ZLVArtTrainingDetailPage *page = openDetail(Json{{"id", "57"}});
    ASSERT_NE(page, nullptr);

    QStringList scores;
    for (QWidget *cell : page->findChildren<QWidget *>(u"artSimilarCell"_s))
        scores << cell->findChild<ZlvElidedLabel *>(u"artSimilarScore"_s)->text();
    EXPECT_EQ(scores, (QStringList{u"暂无评分"_s, u"4.5"_s, u"4.0"_s}));
    QStringList head;
    for (QLabel *label : namedChild<QWidget>(page, u"artDetailHead"_s)->findChildren<QLabel *>())
        head << label->text();
    EXPECT_TRUE(head.contains(u"暂无评分"_s));
    EXPECT_TRUE(head.contains(u"0条点评"_s));
    EXPECT_FALSE(head.contains(u"4.8"_s));
}

TEST_F(ArtDetailPageTest, PhoneNumbersGoIntoTheRouteUriEncoded) {
    // Each reserved character has to be escaped: + becomes %2B, a space %20, & %26 and = %3D. Left
    // as it is, "&x=1" would read as a second parameter of the URI.
    const QString uri = ZLVArtTrainingDetailPage::callPhoneUri(u"+86 731 8456&x=1"_s);
    EXPECT_TRUE(uri.endsWith(u"art/callphone?phonenumber=%2B86%20731%208456%26x%3D1"_s)) << uri.toStdString();
}

TEST_F(ArtDetailPageTest, AnUnreadableAnswerKeepsBothPagesLoading) {
    Json detail;
    // Both handlers capture by reference, so the loop changes the answers by assigning to detail
    // and intro, without adding the routes again. The assignment has to come before the pages are
    // opened.
    service().addPlainRoute(u"POST"_s, kDetail,
                            [&detail](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(detail); });
    Json intro;
    service().addPlainRoute(u"POST"_s, kIntro,
                            [&intro](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(intro); });
    const Json org = service().data(u"art-orgs"_s)[0];
    Json badSimilar = org;
    badSimilar.erase("environmentPicsList");
    // Copied before badSimilar gets its list. The outer record stays readable; only the nested
    // organisation lacks addrDetail, and that is enough to refuse the whole answer.
    Json similar = badSimilar;
    similar.erase("addrDetail");
    badSimilar["otherOrgList"] = Json::array({similar});
    Json noPictures = org;
    noPictures.erase("environmentPicsList");
    Json numberPicture = org;
    // One number among the picture texts makes the whole introduction unreadable, not just that
    // entry.
    numberPicture["environmentPicsList"] = Json::array({"a", 3});
    // Each pair is a detail body and an introduction body. The second detail body is an array
    // where an object is expected.
    const std::vector<std::pair<Json, Json>> cases = {{badSimilar, noPictures},
                                                      {Json::array(), numberPicture}};
    startNavigator();
    for (const auto &[detailBody, introBody] : cases) {
        detail = detailBody;
        intro = introBody;
        service().clearRequests();
        auto *page = open<ZLVArtTrainingDetailPage>(u"ZLVArtTrainingDetailPage"_s, Json{{"id", "57"}});
        auto *introPage =
            open<ZLVArtTrainingIntroducePage>(u"ZLVArtTrainingIntroducePage"_s, Json{{"id", "57"}});
        ASSERT_TRUE(page && introPage);
        ZLV_WAIT_FOR(sent(kDetail).size() == 1 && sent(kIntro).size() == 1, 10000);
        // The loading text is there before the answer too, so a check right after the request
        // would pass whatever the page did. The pause gives both answers time to arrive and be
        // handled.
        QTest::qWait(300);
        EXPECT_TRUE(page->showsLoadingText());
        EXPECT_TRUE(introPage->showsLoadingText());
        m_root->popUntilFirst();
    }
}

TEST_F(ArtDetailPageTest, TheIntroductionShowsItsCardsAndOnePicturePerRow) {
    auto *page = open<ZLVArtTrainingIntroducePage>(u"ZLVArtTrainingIntroducePage"_s, Json{{"id", 58}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->viewModel()->introduceModel().has_value(), 60000);
    QTest::qWait(100);
    EXPECT_FALSE(page->showsLoadingText());
    for (const char *card : {"artIntroduceHead", "artIntroduceText", "artIntroducePictures"})
        EXPECT_NE(namedChild<QWidget>(page, QString::fromLatin1(card)), nullptr) << card;
    const auto pictures = page->findChildren<QWidget *>(u"artIntroducePicture"_s);
    ASSERT_EQ(pictures.size(), qsizetype(page->viewModel()->introduceModel()->environmentPicsList.size()));
    auto *grid = namedChild<QWidget>(page, u"artIntroducePictures"_s)->findChild<ZlvVirtualList *>();
    EXPECT_EQ(grid->columns(), 1);
    // A picture is half the window's width high: 1280 / 2 = 640.
    EXPECT_EQ(pictures.first()->height(), 640);
    // "全部" has no destination.
    namedChild<QPushButton>(page, u"artIntroduceAll"_s)->click();
    EXPECT_EQ(m_root->currentRoute()->page(), page);
}

// Takes both pages from 1280 to 1440 wide. The column widget must be the same object afterwards
// and the scroll value unchanged, while one named widget per page shows that the new width was
// applied.
TEST_F(ArtDetailPageTest, AResizeKeepsTheColumnAndItsScrollPositionAndOnlyTheWidthsFollow) {
    struct Case {
        QString route;
        // What follows the width: its name, and the width it should then have or be sized by.
        QString follower;
        std::function<int(QWidget *)> measure;
        int expected;
    };
    // At 1440 the title's maximum width is 1200 / 2 - 50 = 550 and the picture's height 720. The
    // same sums at 1280 give 470 and 640, so the wait below cannot succeed on the old size.
    const std::vector<Case> cases = {
        {u"ZLVArtTrainingDetailPage"_s, u"artCourseTitle"_s, [](QWidget *w) { return w->maximumWidth(); },
         (1440 - 240) / 2 - 50},
        {u"ZLVArtTrainingIntroducePage"_s, u"artIntroducePicture"_s, [](QWidget *w) { return w->height(); },
         1440 / 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route.toStdString());
        // The second case finds the window at 1440 from the first, so both the stored size and the
        // real window are set back. m_window can still be null before the first page is opened.
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        if (m_window)
            m_window->resize(1280, 800);
        QWidget *page = open<QWidget>(c.route, Json{{"id", "57"}});
        ASSERT_NE(page, nullptr);
        auto *scroll = page->findChild<QScrollArea *>();
        ASSERT_NE(scroll, nullptr);
        QScrollBar *bar = scroll->verticalScrollBar();
        // The column replaces the scroll area's earlier content once the record is read. A range
        // above 300 puts the position chosen below at 100 or more, so a jump back to the top
        // cannot pass for a kept position.
        ZLV_WAIT_FOR(scroll->widget()->objectName().endsWith(u"Column"_s) && bar->maximum() > 300, 10000);
        // A third of the way down leaves room below: if the range shrinks with the new width, the
        // scroll bar does not clamp the value unless it loses two thirds.
        const int at = bar->maximum() / 3;
        bar->setValue(at);
        // A QPointer turns null when the column is deleted, so a rebuilt column fails the
        // comparison even if it were given the old address.
        const QPointer<QWidget> column = scroll->widget();

        ZlvWindow::instance().setSizeForTesting(QSize(1440, 800));
        m_window->resize(1440, 800);
        QWidget *follower = page->findChild<QWidget *>(c.follower);
        ASSERT_NE(follower, nullptr);
        ZLV_WAIT_FOR(c.measure(follower) == c.expected, 5000);
        // Lets pending layout events run first, so a late change to the column or the scroll bar
        // is seen by the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(scroll->widget(), column.data());
        EXPECT_EQ(bar->value(), at);
        m_root->popUntilFirst();
    }
}

namespace {
// The widgets named `name` under `root` that are made and stay (not on their way out).
QList<QWidget *> made(QWidget *root, const QString &name) {
    QList<QWidget *> out;
    // isHidden() tells whether the widget itself is hidden, not whether it can be seen, so cells
    // that are made but scrolled out of view are counted as well.
    for (QWidget *widget : root->findChildren<QWidget *>(name)) {
        if (!widget->isHidden())
            out << widget;
    }
    return out;
}

// The made `cell` showing the text `text`, or null.
QWidget *cellWith(QWidget *root, const QString &cell, const QString &text) {
    // Looks only at cells made at the moment and compares the whole text. Null can therefore mean
    // that the entry is too far from the view, and the caller has to scroll and ask again.
    for (QWidget *shown : made(root, cell)) {
        for (const ZlvElidedLabel *label : shown->findChildren<ZlvElidedLabel *>()) {
            if (label->text() == text)
                return shown;
        }
    }
    return nullptr;
}

// Scrolls `scroll` until the bottom of `block` is in its view.
void scrollToEnd(QScrollArea *scroll, QWidget *block) {
    // The block's bottom is taken in the column's coordinates, and the view's height is subtracted
    // to place it at the lower edge: bottom 5000 with a view of 800 scrolls to 4200. The scroll
    // bar limits values outside its range.
    const int bottom = block->mapTo(scroll->widget(), QPoint(0, block->height())).y();
    scroll->verticalScrollBar()->setValue(bottom - scroll->viewport()->height());
}

constexpr int kLongList = 400;
} // namespace

// Long course and similar-organisation lists: the detail page makes only the cells near its view,
// and the last similar organisation is reached by scrolling and opens.
TEST_F(ArtDetailPageTest, LongListsMakeOnlyTheCellsNearTheView) {
    Json org = service().data(u"art-orgs"_s)[0];
    org.erase("environmentPicsList");
    // The template for the similar entries is copied before org gets its long lists, and its own
    // lists are emptied, so 400 entries do not each carry more records.
    Json similar = org;
    similar["courseList"] = Json::array();
    similar["otherOrgList"] = Json::array();
    org["courseList"] = zlv::test::repeated(org["courseList"][0], kLongList, [](Json &course, int i) {
        course["id"] = 5000 + i;
        course["title"] = zlv::test::numbered("少儿素描", i);
    });
    // Numbering from 0 gives the organisations the ids 2000 to 2399 and names of their own, by
    // which the last one is found and recognised after the click.
    org["otherOrgList"] = zlv::test::repeated(similar, kLongList, [](Json &other, int i) {
        other["orgId"] = 2000 + i;
        other["orgName"] = zlv::test::numbered("小画家美术学堂", i);
    });
    service().addPlainRoute(u"POST"_s, kDetail,
                            [org](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(org); });
    ZLVArtTrainingDetailPage *page = openDetail(Json{{"id", "57"}});
    ASSERT_NE(page, nullptr);
    auto *scroll = page->findChild<QScrollArea *>();
    ZLV_WAIT_FOR(!made(page, u"artCourseCell"_s).isEmpty(), 10000);
    const int view = scroll->viewport()->height();
    // Cells at most 400 (courses) and half the window (similar) wide, 10 apart; rows 140 and 125
    // high, 20 apart.
    const auto fewEnough = [&] {
        // Allows three view heights of cells plus two rows. With a view of 800 and a block 1200
        // wide that is (2 + 1) * (15 + 2) = 51 courses and 2 * (16 + 2) = 36 organisations, far
        // below 400.
        const int width = namedChild<QWidget>(page, u"artDetailCourses"_s)->width();
        return made(page, u"artCourseCell"_s).size() <= (width / 410 + 1) * (3 * view / 160 + 2) &&
               made(page, u"artSimilarCell"_s).size() <= 2 * (3 * view / 145 + 2);
    };
    EXPECT_TRUE(fewEnough()) << made(page, u"artCourseCell"_s).size();

    const QString lastName = QString::fromStdString(zlv::test::numbered("小画家美术学堂", kLongList - 1));
    const auto lastShown = [&] {
        // Scrolls on every try of the wait, since the cells for a new position may be made only
        // after the scroll. A cell counts once part of it is really visible, not when it merely
        // exists.
        scrollToEnd(scroll, namedChild<QWidget>(page, u"artDetailSimilar"_s));
        QWidget *last = cellWith(page, u"artSimilarCell"_s, lastName);
        return last && !last->visibleRegion().isEmpty();
    };
    ZLV_WAIT_FOR(lastShown(), 10000);
    // Checked again at the end of the list: cells made on the way must have been given up, or the
    // count would have grown with the scrolling.
    EXPECT_TRUE(fewEnough()) << made(page, u"artSimilarCell"_s).size();
    QTest::mouseClick(cellWith(page, u"artSimilarCell"_s, lastName), Qt::LeftButton);
    // The last index is 399, so the opened page must have the id 2399.
    EXPECT_EQ(m_root->currentRoute()->arguments().json["id"], 2000 + kLongList - 1);
}

// Many pictures of the premises: the introduction makes only those near its view.
TEST_F(ArtDetailPageTest, ManyPicturesMakeOnlyThoseNearTheView) {
    Json org = service().data(u"art-orgs"_s)[0];
    const Json picture = org["environmentPicsList"][0];
    // The 400 pictures are all the same, so the last one cannot be told by its content and is
    // found by its position below.
    org["environmentPicsList"] = Json(std::vector<Json>(std::size_t(kLongList), picture));
    service().addPlainRoute(u"POST"_s, kIntro,
                            [org](const ZlvSampleRequest &) { return ZlvSampleReply::envelope(org); });
    auto *page = open<ZLVArtTrainingIntroducePage>(u"ZLVArtTrainingIntroducePage"_s, Json{{"id", 57}});
    ASSERT_NE(page, nullptr);
    ZLV_WAIT_FOR(page->viewModel()->introduceModel().has_value(), 60000);
    auto *scroll = page->findChild<QScrollArea *>();
    ZLV_WAIT_FOR(!made(page, u"artIntroducePicture"_s).isEmpty(), 10000);
    // One picture a row, half the window high, 10 apart.
    const auto fewEnough = [&] {
        // For a window 1280 wide and a view of 800 this is 2400 / 650 + 2 = 5 pictures, by integer
        // division.
        return made(page, u"artIntroducePicture"_s).size() <=
               3 * scroll->viewport()->height() / (ZlvWindow::size().width() / 2 + 10) + 2;
    };
    EXPECT_TRUE(fewEnough()) << made(page, u"artIntroducePicture"_s).size();
    const auto lastShown = [&] {
        QWidget *block = namedChild<QWidget>(page, u"artIntroducePictures"_s);
        scrollToEnd(scroll, block);
        const QList<QWidget *> pictures = made(page, u"artIntroducePicture"_s);
        for (QWidget *shown : pictures) {
            // The last picture ends where its block's grid ends.
            const int bottom = shown->mapTo(block, QPoint(0, shown->height())).y();
            // The 20 pixels of tolerance are far less than a picture's height, so the picture
            // above the last one ends too high to be taken for it.
            if (!shown->visibleRegion().isEmpty() && bottom >= block->height() - 20)
                return true;
        }
        return false;
    };
    // Each try scrolls again and looks up the pictures afresh, because those made for the former
    // position may be gone.
    ZLV_WAIT_FOR(lastShown(), 10000);
    EXPECT_TRUE(fewEnough()) << made(page, u"artIntroducePicture"_s).size();
}
