/*
 * Builds the introduction page: a head card, the full text and the pictures in one scrolling
 * column. The constructor reads the route's JSON arguments, gives them to the view model and calls
 * rebuild(), which runs again on each notification. rebuild() shows a loading text until the view
 * model holds a model, then the three cards. Limits that depend on the window's width are
 * registered in m_widthFits and renewed on a resize. Pictures are made on demand by a builder that
 * reads the model anew.
 */
#include "app/pages/art/ui/zlvarttrainingintroducepage.h"

#include "app/pages/art/ui/zlvartappbar.h"
#include "app/pages/art/ui/zlvartcard.h"
#include "app/pages/art/ui/zlvartwidthfits.h"
#include "app/pages/art/viewmodel/zlvarttrainingintroduceviewmodel.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/ui/zlvcardbox.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvnetworkimage.h"
#include "platform/ui/zlvroute.h"
#include "platform/ui/zlvscrollarea.h"
#include "platform/ui/zlvvirtuallist.h"
#include "platform/ui/zlvwindow.h"
#include "sections/core/uisection/zlvsectionimages.h"
#include "uikit/utils/zlvthememanager.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The width and the arguments come first: the view model is made with the arguments, and the
// rebuild() at the end uses the width.
ZLVArtTrainingIntroducePage::ZLVArtTrainingIntroducePage(QWidget *context)
    : QWidget(context) {
    setObjectName(u"ZLVArtTrainingIntroducePage"_s);
    ZLVArtAppBar::fillPage(this);
    m_screenWidth = ZlvWindow::size().width();
    // With no route or null JSON the member stays empty, and the view model is made with an empty
    // optional.
    if (const ZlvRoute *route = ZlvRoute::of(context); route && !route->arguments().json.is_null()) {
        m_routeArguments = route->arguments().json;
        qInfo().noquote() << u"获取到传入参数 args ："_s +
                                 ZlvJsonText::compact(ZlvConsoleText::arguments(*m_routeArguments));
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new ZLVArtAppBar(this);
    bar->addBackButton([this] {
        if (ZlvNavigator *navigator = ZlvNavigator::of(this); navigator && navigator->canPop())
            navigator->pop();
    });
    bar->setTitleText(u"机构介绍"_s);
    column->addWidget(bar);
    m_scroll = new ZlvScrollArea(this);
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);

    m_viewModel = new ZLVArtTrainingIntroduceViewModel(m_routeArguments, this);
    m_viewModel->addListener(this, [this] { rebuild(); });
    // The width is stored before the fits are applied, because they read m_screenWidth. While
    // loading, a rebuild renews the text's minimum height.
    connect(&ZlvWindow::instance(), &ZlvWindow::resized, this, [this] {
        m_screenWidth = ZlvWindow::size().width();
        // A shown column keeps its widgets and its scroll position: only the widths follow.
        if (m_viewModel->introduceModel())
            m_widthFits.apply();
        else
            rebuild();
    });
    rebuild();
}

ZLVArtTrainingIntroducePage::~ZLVArtTrainingIntroducePage() = default;

// Relies on the object name set in rebuild(), so both places must use the same text.
bool ZLVArtTrainingIntroducePage::showsLoadingText() const {
    return m_content && m_content->objectName() == u"artIntroduceLoading"_s;
}

void ZLVArtTrainingIntroducePage::rebuild() {
    const auto &model = m_viewModel->introduceModel();
    // Drops the fits of the outgoing column before the builders below add new ones.
    m_widthFits.clear();
    auto *content = new QWidget;
    content->setObjectName(model ? u"artIntroduceColumn"_s : u"artIntroduceLoading"_s);
    auto *column = new QVBoxLayout(content);
    if (!model) {
        column->setContentsMargins(0, 0, 0, 0);
        auto *loading = ZLVArtCard::text(u"数据加载中~"_s, 18);
        loading->setAlignment(Qt::AlignCenter);
        loading->setMinimumHeight(ZlvWindow::size().height() - ZLVArtAppBar::kHeight);
        column->addWidget(loading);
    } else {
        column->setContentsMargins(20, 10, 20, 10);
        column->setSpacing(16);
        column->addWidget(_buildMechanismIntroduce(*model));
        column->addWidget(_buildMechanismIntroduce2(*model));
        column->addWidget(_buildLandscape(*model));
        column->addSpacing(60);
        column->addStretch(1);
    }
    if (m_content) {
        // Takes the old column out first, since setWidget() would delete it at once, perhaps while
        // one of its widgets is still handling an event.
        m_scroll->takeWidget();
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    // This call switches the column's autoFillBackground on, which is why the flag is cleared
    // after it.
    m_scroll->setWidget(content);
    // The page's colour shows between the cards.
    content->setAutoFillBackground(false);
}

QWidget *ZLVArtTrainingIntroducePage::_buildMechanismIntroduce(const ZlvArtIntroduceModel &model) {
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artIntroduceHead"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *logo = new ZlvNetworkImage(model.orgLogo, QString(ZLVSectionImages::kDefaultImage), card);
    logo->setFixedSize(120, 120);
    logo->setCornerRadius(8);
    row->addWidget(logo, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(10);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(10);
    // No destination is defined for it yet: enabled, and pressing it changes nothing.
    auto *all = new QPushButton(u"全部"_s, card);
    all->setObjectName(u"artIntroduceAll"_s);
    all->setStyleSheet(
        u"QPushButton { color: white; background: %1; border: none; border-radius: 4px;"
        " padding: 2px 10px; font-size: 13px; }"_s.arg(QColor(ZLVThemeManager::kMaterialBlue).name()));
    nameRow->addWidget(all, 0, Qt::AlignVCenter);
    nameRow->addWidget(ZLVArtCard::text(model.orgName, 24, true, true, card), 1);
    texts->addLayout(nameRow);
    texts->addWidget(ZLVArtCard::text(model.addrDetail, 14, false, true, card));
    texts->addStretch(1);
    // A layout has no maximum width of its own, so the texts go into a plain widget that the fit
    // below can limit. setLayout() also moves the labels made with `card` as parent into it.
    auto *textsHost = new QWidget(card);
    textsHost->setLayout(texts);
    // At a window width of 1000 the texts may take up to 730.
    m_widthFits.follow<QWidget>(
        textsHost, [this](QWidget *texts) { texts->setMaximumWidth(int(0.73 * m_screenWidth)); });
    row->addWidget(textsHost, 1);
    ZLVArtCard::column(card)->addLayout(row);
    return card;
}

QWidget *ZLVArtTrainingIntroducePage::_buildMechanismIntroduce2(const ZlvArtIntroduceModel &model) {
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artIntroduceText"_s);
    ZLVArtCard::column(card)->addWidget(ZLVArtCard::text(u"机构介绍"_s, 20, true, false, card));
    QLabel *intro = ZLVArtCard::text(model.orgIntro, 15, false, true, card);
    // At a width of 1000 the text may take 940. The column's side margins account for 40 of the 60
    // taken off.
    m_widthFits.follow<QLabel>(intro,
                               [this](QLabel *text) { text->setMaximumWidth(int(m_screenWidth - 60)); });
    ZLVArtCard::column(card)->addWidget(intro);
    return card;
}

QWidget *ZLVArtTrainingIntroducePage::_buildLandscape(const ZlvArtIntroduceModel &model) {
    ZlvCardBox *card = ZLVArtCard::card();
    card->setObjectName(u"artIntroducePictures"_s);
    ZLVArtCard::column(card)->addWidget(ZLVArtCard::text(u"环境展示"_s, 20, true, false, card));
    // Only the pictures near the view are made.
    auto *grid = new ZlvVirtualList(Qt::Vertical, card);
    grid->setObjectName(u"artIntroducePictureGrid"_s);
    grid->setColumns(1);
    grid->setSpacing(10, 10);
    // Both sizes follow the window: each row is half as high as the window is wide, so 1001 gives
    // 500.5, rounded to 501. Being a fit, this reaches the grid on a resize without remaking it.
    m_widthFits.follow<ZlvVirtualList>(grid, [this](ZlvVirtualList *pictures) {
        pictures->setItemExtent(qRound(m_screenWidth * 0.5));
        pictures->setMaximumWidth(int(m_screenWidth));
    });
    // Called when a picture comes near the view, possibly after the model has changed. The list is
    // therefore read again, and an index outside it yields null.
    grid->setItems(int(model.environmentPicsList.size()), [this](int index) -> QWidget * {
        const auto &shown = m_viewModel->introduceModel();
        if (!shown || std::size_t(index) >= shown->environmentPicsList.size())
            return nullptr;
        auto *image = new ZlvNetworkImage(shown->environmentPicsList[std::size_t(index)],
                                          QString(ZLVSectionImages::kDefaultImage));
        image->setObjectName(u"artIntroducePicture"_s);
        // Scaled to the cell's width: a picture shorter than its cell is rounded where it ends.
        image->setFit(ZlvNetworkImage::Fit::fitWidth);
        image->setCornerRadius(10);
        image->setClipToPicture(true);
        return image;
    });
    ZLVArtCard::column(card)->addWidget(grid);
    return card;
}
