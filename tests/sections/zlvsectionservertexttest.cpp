// Server texts in every section the factory builds, and in the art chips: labels and tooltips
// never read them as markup, and buttons never read "&" as a shortcut marker.
#include "platform/core/zlvjson.h"
#include "platform/media/zlvvlcengine.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/mode/art/zlvartlocationmodel.h"
#include "sections/core/uisection/mode/child.h"
#include "sections/core/uisection/sectioncenter/zlvglobalsectiontemplatefactory.h"
#include "sections/core/uisection/viewmodel/zlvartcategorywidgetviewmodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionviewmodelbase.h"
#include "sections/core/uisection/zlvartcategorywidget.h"
#include "sections/core/uisection/zlvsectionview.h"
#include "tests/routes/bridgetestfixture.h"
#include "tests/support/zlvshowntext.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {

// One text probes both faults. Read as markup it would show "x A&B"; read as a button text with a
// shortcut marker it would show "<b>x</b> AB" and bind Alt+B.
const QString kMarked = u"<b>x</b> A&B"_s;

// Every display text of a sample block (a text with CJK in it that is no address) becomes kMarked.
Json marked(const Json &value) {
    // Walks down through objects and arrays alike. Iterating a JSON object yields its values, so
    // keys are never replaced, and working on a copy leaves the sample page as it was.
    if (value.is_object() || value.is_array()) {
        Json copy = value;
        for (auto &child : copy)
            child = marked(child);
        return copy;
    }
    // Numbers, booleans and nulls pass through, so the block still parses as before.
    if (!value.is_string())
        return value;
    const QString text = QString::fromStdString(value.get<std::string>());
    // Any character beyond ASCII counts as display text: "即将上线" is replaced, while
    // "NEW_APP_HOME_MMRT" stays and still selects its section. Texts with "://" are kept even when
    // they hold Chinese file names, since they are addresses.
    const bool display = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; }) &&
                         !text.contains(u"://"_s);
    return display ? Json(kMarked.toStdString()) : value;
}

// What one section shows, and how.
struct Findings {
    QStringList shown;      // every text on screen, as Qt renders it
    QStringList richLabels; // labels that read their text as markup
    QStringList shortcuts;  // keys that button texts bind
    QStringList misread;    // texts that show the marked text otherwise than written
};

// The place is only used to name a misread text in the failure message. Empty texts are left out
// altogether.
void record(Findings &findings, const QString &where, const QString &text) {
    if (text.isEmpty())
        return;
    findings.shown << text;
    // Markup read, or "&" eaten, leaves an "x" without its tags or an "A" without "&B".
    const bool misread = (text.contains(u'x') && !text.contains(u"<b>x</b>"_s)) ||
                         (text.contains(u"A"_s) && !text.contains(u"A&"_s) && !text.contains(u"A\u2026"_s));
    // "x A&B" fails the first half, for its x has lost the tags, and "<b>x</b> AB" fails the
    // second, for its A has lost the "&". "<b>x</b> A…" passes, since a text cut right after the A
    // is shortened, not misread.
    if (misread)
        findings.misread << where + u": "_s + text;
}

// Gathers its findings without judging them, so that a test can report richness, shortcuts and
// misread texts separately.
Findings inspect(QWidget *root) {
    Findings findings;
    // findChildren leaves out the widget it is called on, hence the root is added by hand.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        const QString where = QString::fromLatin1(widget->metaObject()->className());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Asks how the label renders, not just what it says: a label may read its text as
            // markup even when the present text would look the same either way.
            if (!label->text().isEmpty() && zlvshown::rendersRich(label))
                findings.richLabels << label->text();
            record(findings, where, zlvshown::labelText(label));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // Qt derives a button's shortcut from a single "&" in its text, so "A&B" set without
            // doubling the "&" would bind Alt+B.
            if (!zlvshown::buttonShortcut(button).isEmpty())
                findings.shortcuts << zlvshown::buttonShortcut(button).toString();
            record(findings, where, zlvshown::buttonText(button));
        } else if (auto *elided = qobject_cast<ZlvElidedLabel *>(widget)) {
            record(findings, where, elided->text());
        }
        // Stands outside the chain of casts, so tooltips are read from widgets of every class,
        // including those whose own text is not looked at.
        record(findings, where + u" tooltip"_s, zlvshown::toolTipText(widget));
    }
    return findings;
}

// The two halves may come from different texts, because a narrow label can be cut before it
// reaches "A&B". With nothing shown the result is false.
bool showsMarked(const Findings &findings) {
    return std::any_of(findings.shown.begin(), findings.shown.end(),
                       [](const QString &text) { return text.contains(u"<b>x</b>"_s); }) &&
           std::any_of(findings.shown.begin(), findings.shown.end(),
                       [](const QString &text) { return text.contains(u"A&B"_s); });
}

class SectionServerTextTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        // Clears what an earlier test left, then sets a fixed size so that the layout does not
        // depend on the screen the tests run on.
        ZlvWindow::resetForTesting();
        ZlvWindow::instance().setSizeForTesting(QSize(1280, 800));
        // The engine lives as long as the process, so later tests find it ready. The silent audio
        // output has to be chosen before the engine starts.
        if (!ZlvVlcEngine::isInitialised()) {
            ZlvVlcEngine::setAudioOutput(u"adummy"_s);
            ZlvVlcEngine::initialise();
        }
        m_frame->resize(1280, 900);
        // A child widget only counts as visible while its parents are shown, so the frame is shown
        // before any section is built.
        m_frame->show();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the fixture below still stands.
        ZlvWindow::resetForTesting();
        BridgeTest::TearDown();
    }

    // A section as the home tab page builds it, laid out across the page.
    std::unique_ptr<ZLVSectionView> build(const Json &blockJson) {
        const std::optional<Child> child = Child::fromJson(blockJson);
        // Reports the failure, and the next lines leave by hand, since a gtest ASSERT cannot
        // return from a function that gives a value.
        EXPECT_TRUE(child.has_value());
        if (!child)
            return nullptr;
        const QString key = QString::fromStdString(blockJson.value("blockIndex", std::string()));
        const ZLVGlobalSectionViewModelBase holder(1, key, std::make_shared<const Child>(*child));
        // The caller owns the section, so in a loop over blocks each one is gone before the next
        // is built.
        std::unique_ptr<ZLVSectionView> view(
            ZLVGlobalSectionTemplateFactory::sectionTemplateFactory(holder, homePage()));
        // No section for a block is not a failure here; the caller decides whether to skip it or
        // to fail.
        if (!view)
            return nullptr;
        view->move(0, 0);
        view->show();
        // The width is fixed and the height follows from the content. A widget without a size hint
        // reports -1, which is raised to 1.
        view->resize(1200, qMax(1, view->sizeHint().height()));
        // Lets pending layout work run, so that texts are inspected as cut to their final width.
        QCoreApplication::processEvents();
        return view;
    }
};

TEST_F(SectionServerTextTest, EverySectionKindShowsServerTextsAsWritten) {
    // The sample channel page holds a block of every kind the factory builds.
    const Json page = service().data(u"mkt-block-getbyindex"_s);
    std::map<QString, bool> kinds; // kind tag -> shows a server text
    for (const Json &block : page.at("children")) {
        const std::unique_ptr<ZLVSectionView> view = build(marked(block));
        if (!view)
            continue;
        SCOPED_TRACE(view->kindTag().toStdString());
        const Findings findings = inspect(view.get());
        // These checks do not stop the test, so one bad section does not hide the state of the
        // others.
        EXPECT_TRUE(findings.richLabels.isEmpty()) << findings.richLabels.join(u" | "_s).toStdString();
        EXPECT_TRUE(findings.shortcuts.isEmpty()) << findings.shortcuts.join(u" | "_s).toStdString();
        EXPECT_TRUE(findings.misread.isEmpty()) << findings.misread.join(u" | "_s).toStdString();
        // A kind may occur in several blocks, and one that shows the text is enough. A kind seen
        // for the first time starts at false, so it enters the map even when it shows no text.
        kinds[view->kindTag()] = kinds[view->kindTag()] || showsMarked(findings);
    }
    // The advert, the text grid and the top video window show pictures only; the mall grid shows
    // fixed texts.
    const std::map<QString, bool> expected{
        {u"ZLVGlobalSectionTemplateBanner"_s, true},
        {u"ZLVGlobalSectionTemplateActivityArea"_s, true},
        {u"ZLVGlobalSectionTemplateProgramme"_s, true},
        {u"ZLVGlobalSectionAd"_s, false},
        {u"ZLVSectionReserve"_s, true},
        {u"ZLVGlobalSectionShowBaby"_s, true},
        {u"ZLVSectionMallGridView"_s, false},
        {u"ZLVTextGridWidget"_s, false},
        {u"ZLVGlobalSectionTemplateMallProgramme"_s, true},
        {u"ZLVGlobalSectionTemplateVIPActivityProgramme"_s, true},
        {u"ZLVGlobalSectionTemplateActivityProgramme"_s, true},
        {u"ZLVSectionRecommend2"_s, true},
        {u"ZLVSectionRecommend"_s, true},
        {u"ZLVGlobalTopVideoWidget"_s, false},
    };
    // Comparing whole maps also fails when a kind is no longer built or a new one appears, not
    // only when a flag differs.
    EXPECT_EQ(kinds, expected);
}

TEST_F(SectionServerTextTest, ReservationTagShowsItsAmpersandAndBindsNoKey) {
    const Json page = service().data(u"mkt-block-getbyindex"_s);
    for (const Json &block : page.at("children")) {
        if (block.value("blockIndex", std::string()) != "NEW_APP_HOME_MMRT")
            continue;
        Json tagged = block;
        // Every item gets the same tag, so each button found below can be held to one text.
        for (Json &item : tagged.at("blockItems"))
            item["itemTag"] = "A&B";
        const std::unique_ptr<ZLVSectionView> view = build(tagged);
        ASSERT_TRUE(view);
        const auto buttons = view->findChildren<QAbstractButton *>();
        // Without this the loop over the buttons would pass with nothing checked.
        ASSERT_FALSE(buttons.isEmpty());
        for (const QAbstractButton *button : buttons) {
            EXPECT_EQ(zlvshown::buttonText(button), u"A&B"_s);
            EXPECT_TRUE(zlvshown::buttonShortcut(button).isEmpty());
        }
        // Leaves after the first matching block, so the FAIL below is reached only when there was
        // none.
        return;
    }
    FAIL() << "the sample page has no reservation block";
}

TEST_F(SectionServerTextTest, ArtChipsShowTheFullTitleEscapedInTheirTooltip) {
    // Holds tags and a "&", and is long enough that the chip cannot show it whole.
    const QString title = u"<b>少儿</b>舞蹈 & 美术书法钢琴围棋综合培训课程"_s;
    auto viewModel =
        ZLVArtCategoryWidgetViewModel::buildWithArtLocationModelList({{title, u"1"_s}, {u"A&B"_s, u"2"_s}});
    auto *view = new ZLVArtCategoryWidget(viewModel, homePage());
    view->show();
    view->resize(1000, qMax(1, view->sizeHint().height()));
    QCoreApplication::processEvents();
    const QAbstractButton *cut = view->chip(0);
    ASSERT_NE(cut, nullptr);
    // What the tooltip displays must equal the raw title, tags included, although the chip itself
    // shows only a part.
    EXPECT_EQ(zlvshown::toolTipText(cut), title);
    // Cut to the chip's width, but still as written.
    EXPECT_TRUE(zlvshown::buttonText(cut).startsWith(u"<b>"_s));
    EXPECT_TRUE(zlvshown::buttonShortcut(cut).isEmpty());
    // The short title fits, so here the whole text can be compared, not just its beginning.
    EXPECT_EQ(zlvshown::buttonText(view->chip(1)), u"A&B"_s);
    EXPECT_EQ(zlvshown::toolTipText(view->chip(1)), u"A&B"_s);
    EXPECT_TRUE(zlvshown::buttonShortcut(view->chip(1)).isEmpty());
}

} // namespace
