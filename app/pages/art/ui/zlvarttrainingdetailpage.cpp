/*
 * Builds the scrolling detail page of one organisation and turns taps on it into navigation. The
 * constructor reads the route's JSON arguments, sets up the bar and the scroll area, makes the
 * view model and hooks rebuild() to its notifications. rebuild() replaces the column with either a
 * loading text or the cards made by the _build functions. Grid cells are made later, on demand, so
 * their builders read the view model again. Limits that depend on the window's width are
 * registered in m_widthFits, which a resize applies without a rebuild. Taps leave as route URIs
 * through ZLVMethodChannel or as pages pushed on the navigator.
 */
#include "app/pages/art/ui/zlvarttrainingdetailpage.h"

#include "app/pages/art/ui/zlvartappbar.h"
#include "app/pages/art/ui/zlvartcard.h"
#include "app/pages/art/ui/zlvartwidthfits.h"
#include "app/pages/art/viewmodel/zlvarttrainingdetailviewmodel.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/services/zlvurlencoding.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvelidedlabel.h"
#include "platform/ui/zlvfitgrid.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvplaintext.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The course prices and the order label on the dark course card.
constexpr QRgb kLightPrice = 0xFFFF8A80;
constexpr QRgb kOrderText = 0xFF3A2500;

// Gives the colour as #AARRGGBB, a form Qt style sheets accept, so that a translucent theme colour
// keeps its alpha. Opaque white becomes "#ffffffff".
QString colorOf(const QColor &color) {
    return color.name(QColor::HexArgb);
}

// The number as the console may show it: only its last four characters.
QString maskedPhone(const QString &phoneNumber) {
    // With 11 characters, seven stars come before the last four. With 3, `shown` drops to 3, so
    // the star count is 0 instead of negative.
    const qsizetype shown = std::min<qsizetype>(4, phoneNumber.size());
    return QString(phoneNumber.size() - shown, u'*') + phoneNumber.right(shown);
}

// Makes the square, rounded picture shared by the course cells, the introduction and the similar
// organisations. It ignores the mouse so that a press on it reaches the tap area it lies in.
ZlvNetworkImage *picture(const QString &url, int size, QWidget *parent) {
    auto *image = new ZlvNetworkImage(url, QString(ZLVSectionImages::kDefaultImage), parent);
    image->setFixedSize(size, size);
    image->setFit(ZlvNetworkImage::Fit::cover);
    image->setCornerRadius(8);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return image;
}

// Makes a label in the theme's font colour that lets presses through to its tap area. Callers may
// set another colour afterwards, as courseCell() does for the dark card.
ZlvElidedLabel *elided(const QString &text, int lines, int pixelSize, QWidget *parent) {
    auto *label = new ZlvElidedLabel(text, parent);
    label->setMaxLines(lines);
    label->setPixelSize(pixelSize);
    label->setColor(ZLVThemeManager::shareInstance().fontColor());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

// `context` is both the parent widget and the place the route is looked up from. The width and the
// arguments are set first: the view model is made with the arguments, and the first rebuild() at
// the end needs the width for nameWidth() and the grids.
ZLVArtTrainingDetailPage::ZLVArtTrainingDetailPage(QWidget *context)
    : QWidget(context) {
    setObjectName(u"ZLVArtTrainingDetailPage"_s);
    ZLVArtAppBar::fillPage(this);
    m_screenWidth = ZlvWindow::size().width();
    // Without a route, or with null JSON, m_routeArguments stays empty and the view model receives
    // an empty optional.
    if (const ZlvRoute *route = ZlvRoute::of(context); route && !route->arguments().json.is_null()) {
        m_routeArguments = route->arguments().json;
        qInfo().noquote() << u"获取到传入参数 args ："_s +
                                 ZlvJsonText::compact(ZlvConsoleText::arguments(*m_routeArguments));
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new ZLVArtAppBar(this);
    // The navigator is looked up at the press, not now. When canPop() is false the press does
    // nothing.
    bar->addBackButton([this] {
        if (ZlvNavigator *navigator = ZlvNavigator::of(this); navigator && navigator->canPop())
            navigator->pop();
    });
    bar->setTitleText(u"机构详情"_s);
    column->addWidget(bar);
    m_scroll = new ZlvScrollArea(this);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    // The view model must exist before the first rebuild(), which reads detailModel() through it.
    // Each later notification remakes the column.
    m_viewModel = new ZLVArtTrainingDetailViewModel(m_routeArguments, this);
    m_viewModel->addListener(this, [this] { rebuild(); });
    // The new width is stored first because the registered fits read m_screenWidth when they are
    // applied. The loading text is rebuilt instead, since its minimum height was computed from the
    // window's height when it was made.
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] {
        m_screenWidth = ZlvWindow::size().width();
        // A shown column keeps its widgets and its scroll position: only the widths follow.
        if (m_viewModel->detailModel())
            m_widthFits.apply();
        else
            rebuild();
    });
    rebuild();
}

ZLVArtTrainingDetailPage::~ZLVArtTrainingDetailPage() = default;

// Reads the state from the object name that rebuild() gives the column, so the two names must stay
// in step. Before the first column exists the answer is false.
bool ZLVArtTrainingDetailPage::showsLoadingText() const {
    return m_content && m_content->objectName() == u"artDetailLoading"_s;
}

// The number is encoded because a '+', '&' or space in it would otherwise change the meaning of
// the query.
QString ZLVArtTrainingDetailPage::callPhoneUri(const QString &phoneNumber) {
    return ZLVNativeRouteUtils::routePrefix() + u"art/callphone?phonenumber="_s +
           ZlvUrlEncoding::uriComponent(phoneNumber);
}

// A decimal integer needs no encoding: 42 gives the prefix followed by art/courseDetail?id=42.
QString ZLVArtTrainingDetailPage::courseUri(std::int64_t courseId) {
    return ZLVNativeRouteUtils::routePrefix() + u"art/courseDetail?id="_s + QString::number(courseId);
}

// Appends the path as it stands, so a query in it must already be encoded.
QString ZLVArtTrainingDetailPage::serviceUri(const QString &routePath) {
    return ZLVNativeRouteUtils::routePrefix() + routePath;
}

// A window 1000 wide gives (1000 - 240) / 2 - 50 = 330. Below 460 the floor takes over: 400 would
// give 30, so the result is 60. Fractions are cut off, not rounded.
int ZLVArtTrainingDetailPage::nameWidth() const {
    return std::max(60, int((m_screenWidth - 240) / 2 - 50));
}

// Makes a complete new column before taking the old one out of the scroll area. The object name
// set here is also what showsLoadingText() checks.
void ZLVArtTrainingDetailPage::rebuild() {
    const auto &model = m_viewModel->detailModel();
    // The old fits belong to the column that is about to go. They are dropped before the builders
    // below register those of the new one, or they would pile up with each rebuild.
    m_widthFits.clear();
    // Has no parent until setWidget() hands it to the scroll area.
    auto *content = new QWidget;
    content->setObjectName(model ? u"artDetailColumn"_s : u"artDetailLoading"_s);
    auto *column = new QVBoxLayout(content);
    if (!model) {
        column->setContentsMargins(0, 0, 0, 0);
        auto *loading = ZLVArtCard::text(u"数据加载中~"_s, 18);
        loading->setAlignment(Qt::AlignCenter);
        // Covers the height below the bar, so that the centred text sits in the middle of the
        // visible area.
        loading->setMinimumHeight(ZlvWindow::size().height() - ZLVArtAppBar::kHeight);
        column->addWidget(loading);
    } else {
        column->setContentsMargins(20, 10, 20, 10);
        column->setSpacing(16);
        column->addWidget(_buildInfoWidget(*model));
        // With no courses the whole card is left out, whereas the card of similar organisations is
        // added even when its list is empty.
        if (!model->courseList.empty())
            column->addWidget(_buildSellingCourses(*model));
        column->addWidget(_buildMechanismIntroduce(*model));
        column->addWidget(_buildRecommendMechanism(*model));
        column->addWidget(_buildBottomInfoWidget());
        column->addWidget(bannerButton(model->orgContactTel), 0, Qt::AlignHCenter);
        column->addSpacing(60);
        column->addStretch(1);
    }
    // The tapped widget may be inside its handler: the old column goes later.
    if (m_content) {
        // setWidget() deletes the widget it replaces at once. takeWidget() gives the old column
        // back first, so that it can be hidden now and deleted from the event loop.
        m_scroll->takeWidget();
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    // QScrollArea::setWidget() switches the widget's autoFillBackground on, so the flag has to be
    // cleared after this call, not before.
    m_scroll->setWidget(content);
    // The page's colour shows between the cards.
    content->setAutoFillBackground(false);
}

// Makes the head card from top to bottom. `model` is read only while the card is built; the phone
// number, needed later, is copied into the click handler.
QWidget *ZLVArtTrainingDetailPage::_buildInfoWidget(const ZlvArtTrainingDetailModel &model) {
    const auto &theme = ZLVThemeManager::shareInstance();
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artDetailHead"_s);
    QVBoxLayout *cardColumn = ZLVArtCard::column(card);
    cardColumn->addWidget(ZLVArtCard::text(model.orgName, 24, true, true, card));

    auto *tags = new QHBoxLayout;
    // The short name is optional: without one the tag is made with an empty text. The label starts
    // without a parent and is handed to tag(), which receives the card as the parent.
    tags->setSpacing(10);
    QLabel *tag = ZLVArtCard::text(model.categorySecondShortName.value_or(QString()), 13, false, false,
                                   nullptr, Qt::white);
    tag->setObjectName(u"artDetailTag"_s);
    tags->addWidget(
        ZlvCardBox::tag(tag, QColor(ZLVThemeManager::kMaterialOrangeAccent), 4, QMargins(8, 2, 8, 2), card));
    tags->addWidget(ZLVArtCard::text(model.addrCounty + u" >"_s, 14, false, false, card));
    tags->addStretch(1);
    cardColumn->addLayout(tags);

    // Scores and comments are not shown per organisation yet: the same texts for every record.
    auto *score = new QHBoxLayout;
    score->addWidget(ZLVArtCard::text(u"暂无评分"_s, 14, false, false, card));
    score->addStretch(1);
    score->addWidget(ZLVArtCard::text(u"0条点评"_s, 14, false, false, card));
    cardColumn->addLayout(score);

    // A box one pixel high, in the detail colour, serves as the separating line.
    auto *rule = new ZlvCardBox(theme.fontDetailColor(), 0, card);
    rule->setFixedHeight(1);
    cardColumn->addWidget(rule);

    auto *address = new QHBoxLayout;
    address->addWidget(ZLVArtCard::text(model.addrDetail, 14, false, true, card), 1);
    auto *phone = new QToolButton(card);
    phone->setObjectName(u"artDetailPhone"_s);
    phone->setCursor(Qt::PointingHandCursor);
    phone->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    phone->setIcon(QIcon(ZlvAssets::pixmap(u"assets/images/art/icon_artTrain_orgDetail_orgTel.png"_s)));
    phone->setIconSize(QSize(28, 28));
    phone->setText(u"电话"_s);
    phone->setStyleSheet(
        u"QToolButton { border: none; background: transparent; color: %1; font-size: 13px; }"_s.arg(
            colorOf(theme.fontColor())));
    // `tel` is a copy, so the press does not depend on the `model` reference. With `this` as the
    // context the connection ends with the page.
    connect(phone, &QToolButton::clicked, this, [this, tel = model.orgContactTel] { callPhone(tel, true); });
    address->addWidget(phone);
    cardColumn->addLayout(address);
    return card;
}

// The phone button in the head passes true for `log` and the banner false, so only the button
// writes a console line, with the number masked. The route carries the full number in both cases.
void ZLVArtTrainingDetailPage::callPhone(const QString &phoneNumber, bool log) {
    if (log)
        qInfo().noquote() << u"拨打电话："_s + maskedPhone(phoneNumber);
    ZLVMethodChannel::instance().excuteJumpWithRoutePath(callPhoneUri(phoneNumber));
}

// rebuild() calls this only when there is at least one course.
QWidget *ZLVArtTrainingDetailPage::_buildSellingCourses(const ZlvArtTrainingDetailModel &model) {
    ZlvCardBox *card = ZLVArtCard::darkCard();
    card->setObjectName(u"artDetailCourses"_s);
    ZLVArtCard::column(card)->addWidget(
        ZLVArtCard::text(u"线上选课"_s, 20, true, false, card, QColor::fromRgba(ZLVArtCard::kLightText)));
    // The grid may ask for a cell long after this method has returned, so the builder goes back to
    // the view model instead of keeping `model`. An index past the present list yields null; the
    // cast turns a negative index into a huge one, which fails the same test.
    ZlvVirtualList *grid = cellGrid(card, 140, u"artCourseTitle"_s, [this](int index) -> QWidget * {
        const auto &shown = m_viewModel->detailModel();
        if (!shown || std::size_t(index) >= shown->courseList.size())
            return nullptr;
        return courseCell(shown->courseList[std::size_t(index)]);
    });
    grid->setObjectName(u"artCourseGrid"_s);
    // A fixed limit, so unlike the grid of similar organisations this one needs no width fit of
    // its own.
    grid->setMaxItemBreadth(400);
    // cellGrid() leaves the grid with no items, so the count goes in last, once the cell width is
    // set.
    grid->setCount(int(model.courseList.size()));
    return card;
}

// Makes one cell: the picture on the left, and title, label, prices and order box in a column on
// the right. The whole cell is a single tap area, so the parts lying on it must let presses
// through.
QWidget *ZLVArtTrainingDetailPage::courseCell(const CourseList &course) {
    // On the dark card every text is light.
    const QColor light = QColor::fromRgba(ZLVArtCard::kLightText);
    const QColor soft = QColor::fromRgba(ZLVArtCard::kSoftLightText);
    auto *cell = new ZlvSectionTapArea;
    cell->setObjectName(u"artCourseCell"_s);
    cell->setCursor(Qt::PointingHandCursor);
    // Keeps only the id, so the handler does not refer to `course` after the cell is made.
    cell->setOnTap([id = course.id] {
        qInfo().noquote() << u"Course："_s + QString::number(id);
        ZLVMethodChannel::instance().excuteJumpWithRoutePath(courseUri(id));
    });
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(picture(course.cover + ZLVSectionImages::kCardSuffix, 140, cell));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    // The flag is text, not a number: only "1" shows the tag. With an empty or other value the
    // title stands alone in its row.
    if (course.recommendFlag == u"1"_s) {
        QLabel *tag = ZLVArtCard::text(u"推荐"_s, 12, false, false, nullptr, Qt::white);
        tag->setObjectName(u"artCourseRecommend"_s);
        ZlvCardBox *box =
            ZlvCardBox::tag(tag, QColor(ZLVThemeManager::kMaterialRed), 4, QMargins(6, 1, 6, 1), cell);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        titleRow->addWidget(box, 0, Qt::AlignTop);
    }
    ZlvElidedLabel *title = elided(course.title, 2, 14, cell);
    // cellGrid() finds the label by this name to renew its width on a resize, so it must equal the
    // name passed in _buildSellingCourses().
    title->setObjectName(u"artCourseTitle"_s);
    title->setColor(light);
    title->setMaximumWidth(nameWidth());
    titleRow->addWidget(title, 1);
    texts->addLayout(titleRow);
    ZlvElidedLabel *label = elided(course.courseLabel, 1, 11, cell);
    label->setColor(soft);
    texts->addWidget(label);
    auto *prices = new QHBoxLayout;
    prices->setSpacing(8);
    // The theme's price red is too dark to read on the dark card: its light tint.
    QLabel *price =
        ZLVArtCard::text(ZLVArtCard::amount(course.price), 16, true, false, cell, QColor(kLightPrice));
    price->setObjectName(u"artCoursePrice"_s);
    prices->addWidget(price);
    QLabel *origin = ZLVArtCard::text(ZLVArtCard::amount(course.originPrice), 12, false, false, cell, soft);
    origin->setObjectName(u"artCourseOriginPrice"_s);
    // Changes a copy of the label's own font, so that the size and family given by text() stay.
    QFont struck = origin->font();
    struck.setStrikeOut(true);
    origin->setFont(struck);
    prices->addWidget(origin);
    prices->addStretch(1);
    texts->addLayout(prices);
    texts->addStretch(1);
    // Looks like a button but takes no presses: a tap on it reaches the cell and opens the course.
    auto *order = new ZlvCardBox(QColor(ZLVThemeManager::kMaterialOrangeAccent), 17, cell);
    order->setObjectName(u"artCourseOrder"_s);
    order->setFixedSize(100, 35);
    order->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *orderRow = new QHBoxLayout(order);
    orderRow->setContentsMargins(0, 0, 0, 0);
    QLabel *orderText = ZLVArtCard::text(u"立即订课"_s, 14, true, false, order, QColor(kOrderText));
    orderText->setAlignment(Qt::AlignCenter);
    orderRow->addWidget(orderText);
    texts->addWidget(order);
    row->addLayout(texts, 1);
    // Has to follow the last label added, because findChildren() sees only those that exist now.
    // It searches at every depth, so the labels inside the tag and the order box are reached too.
    for (QLabel *child : cell->findChildren<QLabel *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cell;
}

// Shared by the courses and the similar organisations. The grid is a child of `card`, and the
// returned pointer is only for the caller to finish the setup.
ZlvVirtualList *ZLVArtTrainingDetailPage::cellGrid(ZlvCardBox *card, int rowHeight, const QString &names,
                                                   ZlvVirtualList::Builder cell) {
    auto *grid = new ZlvVirtualList(Qt::Vertical, card);
    grid->setSpacing(20, 10);
    grid->setItemExtent(rowHeight);
    // Zero items for now: the caller sets the cell width first and the real count after it.
    grid->setItems(0, std::move(cell));
    // Cells are made as they come near the view, each with the width of its time: a resize
    // reaches those made.
    m_widthFits.follow<ZlvVirtualList>(grid, [this, names](ZlvVirtualList *cells) {
        // Choosing labels by name leaves the other elided labels of a cell, such as the distance,
        // without a limit.
        for (ZlvElidedLabel *label : cells->findChildren<ZlvElidedLabel *>(names))
            label->setMaximumWidth(nameWidth());
    });
    ZLVArtCard::column(card)->addWidget(grid);
    return grid;
}

// The card's whole content lies in one tap area that opens the introduction page, so title, logo
// and text all react as one.
QWidget *ZLVArtTrainingDetailPage::_buildMechanismIntroduce(const ZlvArtTrainingDetailModel &model) {
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artDetailIntroduce"_s);
    auto *tap = new ZlvSectionTapArea(card);
    tap->setObjectName(u"artDetailIntroduceTap"_s);
    tap->setCursor(Qt::PointingHandCursor);
    // The navigator is looked up at the tap. If the page was opened without arguments, a
    // default-made ZlvJson is passed on.
    tap->setOnTap([this] {
        // The page's own arguments travel on unchanged.
        ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), kIntroduceRoute,
                                          m_routeArguments.value_or(ZlvJson()));
    });
    auto *column = new QVBoxLayout(tap);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *title = new QHBoxLayout;
    title->addWidget(ZLVArtCard::text(u"机构介绍"_s, 20, true, false, tap));
    title->addStretch(1);
    title->addWidget(ZLVArtCard::text(u"   >"_s, 18, false, false, tap));
    column->addLayout(title);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    ZlvNetworkImage *logo = picture(model.orgLogo, 120, tap);
    row->addWidget(logo, 0, Qt::AlignTop);
    // At most 120 px of whole lines, the last ending in "…" when the text goes on.
    ZlvElidedLabel *intro = elided(model.orgIntro, 0, 14, tap);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The same 120 px as the logo beside it, so the text does not make the row taller than the
    // picture.
    intro->setMaxTextHeight(120);
    row->addWidget(intro, 1);
    column->addLayout(row);
    for (QLabel *child : tap->findChildren<QLabel *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    ZLVArtCard::column(card)->addWidget(tap);
    return card;
}

// The entries have the same type as the page's own record. The rows are 125 px high to hold the
// 120 px logos.
QWidget *ZLVArtTrainingDetailPage::_buildRecommendMechanism(const ZlvArtTrainingDetailModel &model) {
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artDetailSimilar"_s);
    ZLVArtCard::column(card)->addWidget(ZLVArtCard::text(u"更多同类培训机构"_s, 20, true, false, card));
    ZlvVirtualList *grid = cellGrid(card, 125, u"artSimilarName"_s, [this](int index) -> QWidget * {
        const auto &shown = m_viewModel->detailModel();
        if (!shown || std::size_t(index) >= shown->otherOrgList.size())
            return nullptr;
        return similarCell(shown->otherOrgList[std::size_t(index)]);
    });
    grid->setObjectName(u"artSimilarGrid"_s);
    // Half the window: 1000 wide gives a limit of 500. The floor of 1.0 keeps it positive when the
    // window has no width yet. As a fit it is renewed on each resize.
    m_widthFits.follow<ZlvVirtualList>(
        grid, [this](ZlvVirtualList *half) { half->setMaxItemBreadth(std::max(1.0, m_screenWidth / 2)); });
    grid->setCount(int(model.otherOrgList.size()));
    return card;
}

QWidget *ZLVArtTrainingDetailPage::similarCell(const ZlvArtTrainingDetailModel &other) {
    auto *cell = new ZlvSectionTapArea;
    cell->setObjectName(u"artSimilarCell"_s);
    cell->setCursor(Qt::PointingHandCursor);
    // The tap pushes kRoute again with these arguments, so another detail page is stacked on this
    // one and its back button returns here. The handler holds its own copy, independent of
    // `other`.
    const ZlvJson arguments{{"id", other.orgId}, {"lat", other.addrLat}, {"lng", other.addrLng}};
    cell->setOnTap(
        [this, arguments] { ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), kRoute, arguments); });
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(picture(other.orgLogo + ZLVSectionImages::kCardSuffix, 120, cell), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    ZlvElidedLabel *name = elided(other.orgName, 2, 14, cell);
    name->setObjectName(u"artSimilarName"_s);
    name->setMaximumWidth(nameWidth());
    texts->addWidget(name);
    // A score of exactly 0 counts as not rated and shows the same text as the head card. Other
    // scores go through amount(), like the prices.
    ZlvElidedLabel *score =
        elided(other.orgScore == 0 ? u"暂无评分"_s : ZLVArtCard::amount(other.orgScore), 1, 12, cell);
    score->setObjectName(u"artSimilarScore"_s);
    texts->addWidget(score);
    ZlvElidedLabel *distance = elided(other.distance.value_or(QString()), 1, 12, cell);
    distance->setObjectName(u"artSimilarDistance"_s);
    distance->setColor(ZLVThemeManager::shareInstance().fontDetailColor());
    texts->addWidget(distance);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return cell;
}

// The entries come from the view model's bottomItems() and not from the organisation's record.
QWidget *ZLVArtTrainingDetailPage::_buildBottomInfoWidget() {
    auto *grid = new ZlvFitGrid;
    grid->setObjectName(u"artDetailServices"_s);
    m_widthFits.follow<ZlvFitGrid>(
        grid, [this](ZlvFitGrid *half) { half->setMaxItemWidth(std::max(1.0, m_screenWidth / 2)); });
    grid->setSpacing(10, 10);
    grid->setItemHeight(100);
    const auto &items = m_viewModel->bottomItems();
    // The builder captures `items` by reference, so the list has to stay valid for as long as the
    // grid may call it. Each tap handler copies its route path.
    grid->setItems(int(items.size()), [&items](int index) -> QWidget * {
        const ZLVArtTrainingDetailItem &item = items[std::size_t(index)];
        ZlvCardBox *card = ZLVArtCard::card();
        auto *tap = new ZlvSectionTapArea(card);
        tap->setObjectName(u"artServiceCell"_s);
        tap->setCursor(Qt::PointingHandCursor);
        tap->setOnTap([path = item.routePath] {
            ZLVMethodChannel::instance().excuteJumpWithRoutePath(serviceUri(path));
        });
        auto *row = new QHBoxLayout(tap);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        auto *icon = new QLabel(tap);
        // Fits the icon into 36 by 36 without distortion: 72 by 48 becomes 36 by 24.
        icon->setPixmap(
            ZlvAssets::pixmap(item.iconAsset).scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        row->addWidget(icon);
        row->addWidget(ZLVArtCard::text(item.title, 16, false, false, tap), 1);
        row->addWidget(ZLVArtCard::text(u"  >"_s, 16, false, false, tap));
        for (QLabel *child : tap->findChildren<QLabel *>())
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        ZLVArtCard::column(card)->addWidget(tap);
        return card;
    });
    return grid;
}

QWidget *ZLVArtTrainingDetailPage::bannerButton(const QString &phoneNumber) {
    auto *button = new QPushButton;
    button->setObjectName(u"artDetailBanner"_s);
    button->setCursor(Qt::PointingHandCursor);
    const QPixmap banner = ZlvAssets::pixmap(u"assets/images/art/icon_artTraining_DetailBottomImg.png"_s);
    // The width of 10000 is so large that the height of 54 decides for ordinary banners: 750 by
    // 108 becomes 375 by 54. If the picture can't be loaded, the button still gets a size and can
    // be pressed.
    const QSize size =
        banner.isNull() ? QSize(375, 54) : banner.size().scaled(10000, 54, Qt::KeepAspectRatio);
    button->setIcon(QIcon(banner));
    button->setIconSize(size);
    button->setFixedSize(size);
    button->setStyleSheet(u"QPushButton { border: none; background: transparent; }"_s);
    connect(button, &QPushButton::clicked, this, [this, phoneNumber] { callPhone(phoneNumber, false); });
    return button;
}
