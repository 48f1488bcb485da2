#pragma once

// What the pages of the layout check must paint, judged from a grab of the window: the art pages
// stand on the theme's page colour with their blocks on its card colour, the online courses on a
// dark card whose texts read, the pictures of the environment card are rounded where they end, and
// the login dialog's rounded box leaves the backdrop untouched outside its corners.
#include "tests/support/zlvpaintoracle.h"
#include "uikit/utils/zlvthememanager.h"

#include <QPainter>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <string_view>

namespace pagepaints {

inline constexpr int kArtCardRadius = 10;

// The shown widgets of that object name.
inline QList<QWidget *> shownNamed(QWidget *window, const QString &name) {
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>(name)) {
        if (widget->isVisibleTo(window) && !zlvpaint::shownRect(widget, window).isEmpty())
            shown << widget;
    }
    return shown;
}

// The page colour on `page` around the widgets it holds, the card colour on each of `cards`.
inline QStringList pageAndCards(QWidget *window, const QImage &grab, QWidget *page,
                                const QList<QWidget *> &cards, int radius) {
    const auto &theme = ZLVThemeManager::shareInstance();
    QStringList faults;
    if (page) {
        QRegion covered;
        for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(window))
                covered += zlvpaint::shownRect(child, window);
        }
        faults << zlvpaint::backgroundFaults(grab, window, page, theme.backgroundColor(),
                                             QStringLiteral("the page"), 0, covered);
    }
    for (const QWidget *card : cards)
        faults << zlvpaint::backgroundFaults(grab, window, card, theme.cardBackgroundColor(),
                                             QStringLiteral("a card"), radius);
    return faults;
}

inline QWidget *first(QWidget *window, const QString &name) {
    const QList<QWidget *> shown = shownNamed(window, name);
    return shown.isEmpty() ? nullptr : shown.first();
}

inline QStringList artDetail(QWidget *window) {
    const QImage grab = window->grab().toImage();
    QList<QWidget *> cards;
    for (const char *name : {"artDetailHead", "artDetailIntroduce", "artDetailSimilar"})
        cards << shownNamed(window, QString::fromLatin1(name));
    for (QWidget *service : shownNamed(window, QStringLiteral("artServiceCell")))
        cards << service->parentWidget();
    QStringList faults =
        pageAndCards(window, grab, first(window, QStringLiteral("artDetailColumn")), cards, kArtCardRadius);
    if (QWidget *courses = first(window, QStringLiteral("artDetailCourses")))
        faults << zlvpaint::darkCardFaults(
            grab, window, courses, ZLVThemeManager::shareInstance().cardBackgroundColor(), kArtCardRadius);
    return faults;
}

// Each picture of the environment card scaled to its cell's width and rounded where it is drawn:
// outside the rounded outline of the drawn part (a picture shorter than its cell leaves room above
// and below it) the card's colour shows.
inline QStringList artIntroducePictures(QWidget *window, const QImage &grab) {
    QList<ZlvNetworkImage *> pictures;
    for (QWidget *shown : shownNamed(window, QStringLiteral("artIntroducePicture"))) {
        if (auto *picture = qobject_cast<ZlvNetworkImage *>(shown))
            pictures << picture;
    }
    if (pictures.isEmpty())
        return {QStringLiteral("no picture of the environment card shows")};
    QStringList faults;
    const QColor card = ZLVThemeManager::shareInstance().cardBackgroundColor();
    for (ZlvNetworkImage *picture : std::as_const(pictures)) {
        const QSize source = picture->pictureSize();
        if (source.isEmpty() || picture->pictureOpacity() < 1) {
            faults << QStringLiteral("a picture of the environment card has not shown");
            continue;
        }
        const int drawnHeight = qRound(qreal(picture->width()) * source.height() / source.width());
        QRect drawn(0, (picture->height() - drawnHeight) / 2, picture->width(), drawnHeight);
        drawn = drawn.intersected(picture->rect()).translated(picture->mapTo(window, QPoint(0, 0)));
        // The card's colour where the picture is drawn, as much of it as shows.
        QImage backdrop = grab.copy();
        {
            QPainter painter(&backdrop);
            painter.fillRect(drawn & zlvpaint::shownRect(picture, window), card);
        }
        faults << zlvpaint::outsideShapeFaults(grab, backdrop, drawn, kArtCardRadius,
                                               QStringLiteral("a picture of the environment card"));
    }
    return faults;
}

inline QStringList artIntroduce(QWidget *window) {
    // The pictures fade in over their placeholder.
    (void)QTest::qWaitFor(
        [window] {
            for (QWidget *shown : shownNamed(window, QStringLiteral("artIntroducePicture"))) {
                auto *picture = qobject_cast<ZlvNetworkImage *>(shown);
                if (picture && picture->state() == ZlvNetworkImage::State::loaded &&
                    picture->pictureOpacity() < 1)
                    return false;
            }
            return true;
        },
        10000);
    QTest::qWait(100);
    QList<QWidget *> cards;
    for (const char *name : {"artIntroduceHead", "artIntroduceText", "artIntroducePictures"})
        cards << shownNamed(window, QString::fromLatin1(name));
    const QImage grab = window->grab().toImage();
    QStringList faults = pageAndCards(window, grab, first(window, QStringLiteral("artIntroduceColumn")),
                                      cards, kArtCardRadius);
    faults << artIntroducePictures(window, grab);
    return faults;
}

// The organisation grid of the art tab and of the search results, and the art tab's category
// tiles (square: they stand edge to edge).
inline QStringList artGrid(QWidget *window) {
    const QImage grab = window->grab().toImage();
    QStringList faults = pageAndCards(window, grab, first(window, QStringLiteral("artProgrammeGrid")),
                                      shownNamed(window, QStringLiteral("artProgrammeCard")), kArtCardRadius);
    QList<QWidget *> tiles = shownNamed(window, QStringLiteral("aerActivityGridItem"));
    tiles << shownNamed(window, QStringLiteral("aerActivityListItem"));
    faults << pageAndCards(window, grab, nullptr, tiles, 0);
    return faults;
}

// The login dialog's box over its blurred backdrop. What lies under the box is painted again
// without it (the widgets of its layer below it, bottom to top) rather than hiding the box, which
// would close the dialog.
inline QStringList loginCorners(QWidget *window) {
    QWidget *box = window->findChild<QWidget *>(QStringLiteral("loginBox"));
    // Gone: the sample user's phone scans the code after a few polls, and the login closes the
    // dialog (the later sizes of the page then have none).
    if (!box)
        return {};
    if (!box->isVisibleTo(window) || zlvpaint::shownRect(box, window).isEmpty())
        return {QStringLiteral("the login box does not show: visible %1, at %2,%3 %4x%5 in its layer %6x%7")
                    .arg(box->isVisibleTo(window))
                    .arg(box->mapTo(window, QPoint(0, 0)).x())
                    .arg(box->mapTo(window, QPoint(0, 0)).y())
                    .arg(box->width())
                    .arg(box->height())
                    .arg(box->parentWidget()->width())
                    .arg(box->parentWidget()->height())};
    const QImage shown = window->grab().toImage();
    QImage under = shown.copy();
    QWidget *layer = box->parentWidget();
    const QPoint at = layer->mapTo(window, QPoint(0, 0));
    {
        QPainter painter(&under);
        painter.translate(at);
        for (QObject *child : layer->children()) {
            if (child == box)
                break;
            auto *below = qobject_cast<QWidget *>(child);
            if (below && below->isVisibleTo(window))
                below->render(&painter, below->pos(), QRegion(),
                              QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
    }
    return zlvpaint::outsideShapeFaults(shown, under, QRect(box->mapTo(window, QPoint(0, 0)), box->size()),
                                        15, QStringLiteral("the login box"));
}

// The checks of the layout check's page called `page` (none for the other pages).
inline QStringList faultsOf(const char *page, QWidget *window) {
    const std::string_view name(page);
    if (name == "art_tab" || name == "art_search" || name == "art_search_category")
        return artGrid(window);
    if (name == "art_detail")
        return artDetail(window);
    if (name == "art_introduce")
        return artIntroduce(window);
    if (name.starts_with("login_"))
        return loginCorners(window);
    return {};
}

} // namespace pagepaints
