/*
 * Builds the filter screen and joins its scrolling, its cards and its view model. The constructor
 * reads the start label from the route, makes one view model with it and hands that to both the
 * label rows and the card grid. Changes of the scroll bar's value run scrollChanged, which asks
 * the model for more cards at the bottom and switches the floating bar around offset 100. A tapped
 * card or the back control goes out through the message centre, the navigator or the method
 * channel, depending on platform and route.
 */
#include "app/pages/filterpage/ui/zlvfilterpage.h"

#include "app/pages/filterpage/model/videoitem.h"
#include "app/pages/filterpage/ui/zlvfiltergridview.h"
#include "app/pages/filterpage/ui/zlvfilterlabelselector.h"
#include "app/pages/filterpage/ui/zlvfilterlabeltext.h"
#include "app/pages/filterpage/viewmodel/videolabelviewmodel.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvroutes.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QEasingCurve>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
void console(const QString &line) {
    qInfo().noquote() << line;
}

// A back arrow drawn once in the font colour: no picture file for one glyph.
QIcon backArrow() {
    // 48 device pixels at ratio 2 make a 24 by 24 picture, the icon size of backButton. The ratio
    // has to be set before the painter starts, as the points below are given in that 24-unit
    // space.
    QPixmap pixmap(48, 48);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ZLVThemeManager::shareInstance().fontColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(4, 12), QPointF(20, 12));
    painter.drawPolyline(QList<QPointF>{{11, 5}, {4, 12}, {11, 19}});
    return QIcon(pixmap);
}

// A plain child widget shows its parent's background unless autoFillBackground is on, so setting
// the palette colour alone would not show.
QWidget *filled(QWidget *widget, const QColor &color) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    return widget;
}

// The start label of the route arguments: the map's "label", "all" when the map lacks it, ""
// without arguments.
QString startLabelOf(const ZlvRoute *route) {
    if (!route || !route->arguments().isMap())
        return {};
    const ZlvJson &arguments = route->arguments().json;
    const auto label = arguments.find("label");
    if (label == arguments.end() || !label->is_string())
        return u"all"_s;
    return QString::fromStdString(label->get<std::string>());
}

// Flutter's fast-out-slow-in curve.
QEasingCurve fastOutSlowIn() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.4, 0.0), QPointF(0.2, 1.0), QPointF(1.0, 1.0));
    return curve;
}
} // namespace

ZLVFilterPage::ZLVFilterPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVFilterPage"_s);
    // Read before the view model is made below, which sends its first request from its own
    // constructor.
    m_label = startLabelOf(ZlvRoute::of(parent));
    const ZLVThemeManager &theme = ZLVThemeManager::shareInstance();

    auto *appBar = filled(new QWidget(this), theme.cardBackgroundColor());
    appBar->setObjectName(u"filterAppBar"_s);
    appBar->setFixedHeight(56);
    auto *barLayout = new QGridLayout(appBar);
    barLayout->setContentsMargins(4, 0, 4, 0);
    auto *title = new QLabel(u"筛选"_s, appBar);
    title->setObjectName(u"filterTitle"_s);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, theme.fontColor());
    title->setPalette(titlePalette);
    // Title and back button share one grid cell, so the title is centred on the whole bar and not
    // on the space beside the button.
    barLayout->addWidget(title, 0, 0, Qt::AlignCenter);
    barLayout->addWidget(backButton(this, appBar), 0, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto *body = filled(new QWidget(this), theme.backgroundColor());
    auto *bodyLayout = new QGridLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);

    m_scroll = new ZlvScrollArea(body);
    m_scroll->setObjectName(u"filterScroll"_s);
    auto *content = filled(new QWidget(m_scroll), theme.backgroundColor());
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);

    m_ownViewModel = new VideoLabelViewModel(m_label, this);
    m_selector = new ZLVFilterLabelSelector(m_ownViewModel, content);
    m_grid = new ZLVFilterGridView(
        m_ownViewModel, [this](const VideoItem &item) { clickCard(item); }, content);
    // Set here as well as in the slot: a signal the grid sent while it was being constructed would
    // come before the connection below and be missed.
    m_viewModel = m_ownViewModel;
    connect(m_grid, &ZLVFilterGridView::built, this,
            [this](VideoLabelViewModel *viewModel) { m_viewModel = viewModel; });
    auto *top = new QWidget(content);
    top->setFixedHeight(0);
    auto *bottom = new QWidget(content);
    bottom->setFixedHeight(10);
    list->addWidget(top);
    list->addWidget(m_selector);
    list->addWidget(m_grid);
    list->addWidget(bottom);
    list->addStretch(1);
    m_scroll->setWidget(content);
    bodyLayout->addWidget(m_scroll, 0, 0);

    auto *bar = new ZlvSectionTapArea(body);
    bar->setOnTap([this] { scrollToTop(); });
    m_floatingBar = filled(bar, theme.cardBackgroundColor());
    m_floatingBar->setObjectName(u"filterFloatingBar"_s);
    m_floatingBar->setFixedHeight(50);
    m_floatingBar->setCursor(Qt::PointingHandCursor);
    auto *barText = new QHBoxLayout(m_floatingBar);
    m_floatingText = ZlvPlainText::label(QString(), m_floatingBar);
    m_floatingText->setObjectName(u"filterFloatingText"_s);
    m_floatingText->setAlignment(Qt::AlignCenter);
    QFont barFont = m_floatingText->font();
    barFont.setPixelSize(15);
    m_floatingText->setFont(barFont);
    QPalette barPalette = m_floatingText->palette();
    barPalette.setColor(QPalette::WindowText, QColor::fromRgba(ZLVFilterLabelText::kSelectedColor));
    m_floatingText->setPalette(barPalette);
    barText->addWidget(m_floatingText);
    // Same cell as the scroll area: the bar lies over the top of the list, and showing or hiding
    // it moves no card.
    bodyLayout->addWidget(m_floatingBar, 0, 0, Qt::AlignTop);
    m_floatingBar->hide();

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(appBar);
    page->addWidget(body, 1);

    m_scrollController = m_scroll->verticalScrollBar();
    // Connected last, once everything scrollChanged uses exists: the model pointer, the floating
    // bar and its text.
    connect(m_scrollController, &QScrollBar::valueChanged, this, &ZLVFilterPage::scrollChanged);
}

ZLVFilterPage::~ZLVFilterPage() = default;

VideoLabelViewModel *ZLVFilterPage::viewModel() const {
    return m_viewModel;
}

void ZLVFilterPage::scrollChanged(int offset) {
    // The maximum is content height less viewport height: 1500 in a viewport of 600 gives 900.
    // Reaching the bottom repeatedly sends no extra requests, as loadMoreDatas turns a call down
    // while a page is on its way or none is left.
    if (offset == m_scrollController->maximum()) {
        console(u"滚动到底部了~~~~"_s);
        if (m_viewModel)
            m_viewModel->loadMoreDatas();
    }
    // Acts on a crossing, not on every step: 99 to 101 shows the bar, 101 to 250 does nothing
    // more, a return to 99 hides it, and exactly 100 leaves it as it was. The text is read once,
    // at the moment of showing.
    if (offset > kTopBarOffset && !m_showTopBar) {
        m_showTopBar = true;
        m_topBarText = m_viewModel ? m_viewModel->selectedLabelValue() : QString();
        updateTopBar();
    } else if (offset < kTopBarOffset && m_showTopBar) {
        m_showTopBar = false;
        updateTopBar();
    }
}

void ZLVFilterPage::updateTopBar() {
    ZlvPlainText::setText(m_floatingText, m_topBarText);
    m_floatingBar->setVisible(m_showTopBar && m_viewModel);
    m_floatingBar->raise();
}

void ZLVFilterPage::scrollToTop() {
    // Without a start value the run begins at the current offset. Its steps change the scroll
    // bar's value and so run scrollChanged, which hides the floating bar once the offset is below
    // 100. The animation deletes itself when it stops.
    auto *animation = new QPropertyAnimation(m_scrollController, "value", this);
    animation->setDuration(kScrollBackMs);
    animation->setEasingCurve(fastOutSlowIn());
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ZLVFilterPage::clickCard(const VideoItem &item) {
    console(u"点击了："_s + item.title);
    const QUrl uri(item.eventTarget);
    // Drops the leading slash: "/detail" becomes "detail", the form the route lookup is given.
    const QString routePath = uri.path().mid(1);
    const QString query = uri.query(QUrl::FullyEncoded);
    // Keeps the values of a repeated key together, for the console only: a=1&a=2 gives
    // {"a":["1","2"]}. A new key starts as null, which push_back turns into an array. The jump
    // itself uses `parameters`.
    ZlvJson all = ZlvJson::object();
    for (const auto &[key, value] : ZlvUrlEncoding::parseQuery(query))
        all[key.toStdString()].push_back(value.toStdString());
    const ZlvJson parameters = ZlvUrlEncoding::queryArguments(query);
    console(u"uri.path : "_s + ZlvConsoleText::address(routePath));
    console(u"uri.queryParametersAll : "_s + ZlvJsonText::compact(ZlvConsoleText::arguments(all)));
    console(u"uri.queryParameters : "_s + ZlvJsonText::compact(ZlvConsoleText::arguments(parameters)));

    // On the desktop every card opens the video page with its query, whatever its path.
    if (isDeskTop()) {
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kOrvex_Desktop_route_key"_s,
                                                                     parameters);
        return;
    }
    if (!routePath.isEmpty() && ZLVRoutes::instance().isSupportOrvexRouteJump(routePath)) {
        ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), routePath, parameters);
        return;
    }
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(item.eventTarget);
}

void ZLVFilterPage::clickBack(QWidget *page) {
    console(u"点击返回键"_s);
    if (isDeskTop())
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kOrvex_Desktop_part_goback"_s);
    // The desktop notification does not end the method; the pop below runs there too. A null page,
    // or a navigator with nothing to pop, falls to popOrvexPages.
    ZlvNavigator *navigator = page ? ZlvNavigator::of(page) : nullptr;
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        ZLVMethodChannel::instance().popOrvexPages();
}

QToolButton *ZLVFilterPage::backButton(QWidget *page, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(u"pageBackButton"_s);
    button->setIcon(backArrow());
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton { background: transparent; border: none; padding: 12px; }"_s);
    // `page` is the connection's context and must not be null. The connection ends with the page,
    // so the captured pointer is not used afterwards even if the button, owned by `parent`,
    // outlives it.
    QObject::connect(button, &QToolButton::clicked, page, [page] { clickBack(page); });
    return button;
}
