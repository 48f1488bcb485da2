// Every tab of the sample data as a user sees it, at 1280 x 800 and 1920 x 1080 with the whole list
// built: no label or button text shorter than its line (cut glyphs), every text fitting its width or shown
// cut with "…", no label past its parent's edges, no scroll bar but the page's own, and a column exactly as
// high as its entries (no blank tail below the end space).
#include "account/mine/ui/zlvminescreenpadpage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/home/ui/zlvhometabcolumn.h"
#include "app/pages/home/ui/zlvhometabrow.h"
#include "app/pages/home/viewmodel/hometopbarviewmodel.h"
#include "platform/ui/zlvcarousel.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvscrollbar.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "tests/app/hometestfixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

QString where(const QWidget *widget) {
    QStringList path;
    for (const QWidget *w = widget; w && !qobject_cast<const ZLVHomeScreenTemplate *>(w);
         w = w->parentWidget()) {
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        path.prepend(name);
        if (path.size() == 4)
            break;
    }
    return path.join(u'/');
}

// The label's rectangle inside each of its ancestors up to the first scrolled content or carousel
// (both may hold more than they show, by design) or the page.
void checkInsideParents(const QWidget *label, const QWidget *page, const QString &text, QStringList &faults) {
    QRect rect(QPoint(0, 0), label->size());
    for (const QWidget *child = label; child != page; child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        if (!parent)
            return;
        rect.translate(child->pos());
        if (qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) &&
            static_cast<const QAbstractScrollArea *>(parent->parentWidget())->viewport() == parent)
            return;
        // A carousel's pages slide in and out of its clip by design.
        if (qobject_cast<const ZlvCarousel *>(parent))
            return;
        if (rect.right() > parent->width() - 1 || rect.bottom() > parent->height() - 1)
            faults << u"\"%1\" (%2) runs past %3: %4,%5 %6x%7 in %8x%9"_s
                          .arg(text, where(label), where(parent))
                          .arg(rect.x())
                          .arg(rect.y())
                          .arg(rect.width())
                          .arg(rect.height())
                          .arg(parent->width())
                          .arg(parent->height());
        if (rect.right() > parent->width() - 1 || rect.bottom() > parent->height() - 1)
            return;
    }
}

void checkLabel(const QLabel *label, const QWidget *page, QStringList &faults) {
    const QString text = label->text();
    if (text.isEmpty() || label->pixmap().toImage().width() > 0)
        return;
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const QStringList lines = text.split(u'\n');
    if (label->wordWrap()) {
        if (label->height() < label->heightForWidth(label->width()))
            faults << u"\"%1\" (%2) wraps onto %3 px but has %4"_s.arg(text, where(label))
                          .arg(label->heightForWidth(label->width()))
                          .arg(label->height());
    } else {
        if (box.height() < metrics.height() * int(lines.size()))
            faults << u"\"%1\" (%2) is %3 high, its lines need %4"_s.arg(text, where(label))
                          .arg(box.height())
                          .arg(metrics.height() * int(lines.size()));
        for (const QString &line : lines) {
            if (metrics.horizontalAdvance(line) > box.width())
                faults << u"\"%1\" (%2) needs %3 px of %4"_s.arg(line, where(label))
                              .arg(metrics.horizontalAdvance(line))
                              .arg(box.width());
        }
    }
    checkInsideParents(label, page, text, faults);
}

void checkElided(const ZlvElidedLabel *label, const QWidget *page, QStringList &faults) {
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(label->font());
    const QStringList shown = label->shownLines();
    if (label->height() < metrics.height() * int(qMax<qsizetype>(1, shown.size())))
        faults << u"\"%1\" (%2) is %3 high, its %4 lines need %5"_s.arg(text, where(label))
                      .arg(label->height())
                      .arg(shown.size())
                      .arg(metrics.height() * int(shown.size()));
    if (label->maxLines() == 1 && !shown.isEmpty() && shown.front() != text &&
        shown.front() != metrics.elidedText(text, Qt::ElideRight, label->width()))
        faults << u"\"%1\" (%2) shows \"%3\", not its elided text \"%4\""_s.arg(
            text, where(label), shown.front(), metrics.elidedText(text, Qt::ElideRight, label->width()));
    for (const QString &line : shown) {
        if (metrics.horizontalAdvance(line) > label->width())
            faults
                << u"\"%1\" (%2) shows \"%3\" in %4 px"_s.arg(text, where(label), line).arg(label->width());
    }
    checkInsideParents(label, page, text, faults);
}

// A button's text (a tag, a chip) is a label too.
void checkButton(const QAbstractButton *button, const QWidget *page, QStringList &faults) {
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(button->font());
    if (button->height() < metrics.height())
        faults << u"button \"%1\" (%2) is %3 high, its line needs %4"_s.arg(text, where(button))
                      .arg(button->height())
                      .arg(metrics.height());
    if (metrics.horizontalAdvance(text) > button->width())
        faults << u"button \"%1\" (%2) needs %3 px of %4"_s.arg(text, where(button))
                      .arg(metrics.horizontalAdvance(text))
                      .arg(button->width());
    checkInsideParents(button, page, text, faults);
}

// The page's own list (the one vertical bar it may show), or null.
QScrollArea *ownList(QWidget *page) {
    if (auto *tab = qobject_cast<ZLVHomeScreenTemplate *>(page))
        return tab->scrollController();
    if (auto *base = qobject_cast<ZLVBaseSectionPage *>(page))
        return base->scrollArea();
    if (auto *mine = qobject_cast<ZLVMineScreenPadPage *>(page))
        return mine->scrollArea();
    return nullptr;
}

void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Scrolls the list down to its end a view at a time, so entries built on demand are there.
void buildWholeList(QWidget *page) {
    QScrollArea *list = ownList(page);
    if (!list)
        return;
    QScrollBar *bar = list->verticalScrollBar();
    for (int guard = 0; guard < 200 && bar->value() < bar->maximum(); ++guard) {
        bar->setValue(bar->value() + qMax(1, list->viewport()->height()));
        settle();
    }
    bar->setValue(0);
    settle();
}

QStringList faultsOf(QWidget *page) {
    QStringList faults;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->isVisibleTo(page))
            checkLabel(label, page, faults);
    }
    for (const ZlvElidedLabel *label : page->findChildren<ZlvElidedLabel *>()) {
        if (label->isVisibleTo(page))
            checkElided(label, page, faults);
    }
    for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(page))
            checkButton(button, page, faults);
    }
    const QScrollArea *list = ownList(page);
    for (const QScrollBar *bar : page->findChildren<QScrollBar *>()) {
        // The list's own bar, or the thin bar laid over it in its place.
        const bool listsBar =
            list && (bar == list->verticalScrollBar() ||
                     (qobject_cast<const ZlvScrollBar *>(bar) && bar->parentWidget() == list));
        if (!bar->isVisibleTo(page) || listsBar)
            continue;
        faults << u"a scroll bar shows in "_s + where(bar->parentWidget()->parentWidget());
    }
    if (auto *tab = qobject_cast<ZLVHomeScreenTemplate *>(page)) {
        const QWidget *content = tab->scrollController()->widget();
        int sum = 0;
        for (const QWidget *entry : tab->sections())
            sum += entry->height();
        const int spacing = content->layout()->spacing();
        sum += qMax(0, int(tab->sections().size()) - 1) * qMax(0, spacing);
        const int viewport = tab->scrollController()->viewport()->height();
        if (content->height() != qMax(sum, viewport))
            faults << u"the column is %1 high, its entries %2"_s.arg(content->height()).arg(sum);
        if (!tab->sections().isEmpty() && tab->sections().constLast()->geometry().bottom() + 1 != sum)
            faults << u"the end space ends at %1, not %2"_s
                          .arg(tab->sections().constLast()->geometry().bottom() + 1)
                          .arg(sum);
    }
    return faults;
}

class HomeLayoutTest : public HomeTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(HomeLayoutTest, EveryTabShowsWholeTextsAndEndsWithItsEndSpace) {
    // Long texts of the sample data come through as they are; the top video needs no sound.
    ZLVHomePage *home = startHome(GetParam());
    ASSERT_NE(home, nullptr);
    ZLV_WAIT_FOR(!home->tabColumn()->rows().isEmpty(), 10000);
    const auto &items = home->topBarViewModel()->items();
    for (int index = 0; index < int(items.size()); ++index) {
        const QString title = items[std::size_t(index)].title;
        SCOPED_TRACE(title.toStdString());
        QTest::mouseClick(home->tabColumn()->rows().value(index), Qt::LeftButton);
        ASSERT_EQ(home->topBarViewModel()->selectedIndex(), index);
        QWidget *page = home->tabPages()->currentWidget();
        ASSERT_NE(page, nullptr);
        if (auto *tab = qobject_cast<ZLVHomeScreenTemplate *>(page)) {
            ZLV_WAIT_FOR(tab->isComplete(), 10000);
        } else if (auto *base = qobject_cast<ZLVBaseSectionPage *>(page)) {
            ZLV_WAIT_FOR(base->entryCount() > 0, 10000);
        }
        settle();
        buildWholeList(page);
        const QStringList faults = faultsOf(page);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n"_s).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HomeLayoutTest, ::testing::Values(QSize(1280, 800), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
