/*
 * Builds a column with an app bar, holding the current city and a search box, above a section page
 * driven by the art view model. The location store supplies the city name and code during
 * construction; its listener later updates the label and runs the view model's init again with the
 * new code. The label and the view model are made before the listener is added, since
 * locationChanged() writes to the label without a check.
 */
#include "app/pages/art/ui/zlvarttrainingpage.h"

#include "app/pages/art/ui/zlvartappbar.h"
#include "app/pages/art/ui/zlvarticons.h"
#include "app/pages/art/viewmodel/zlvarttrainingviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvplaintext.h"
#include "routes/zlvmethodchannel.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/zlvbasesectionpage.h"
#include "sections/core/uisection/zlvsectiontaparea.h"
#include "uikit/utils/zlvlocationmanager.h"
#include "uikit/utils/zlvthememanager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ZLVArtTrainingPage::ZLVArtTrainingPage(QWidget *parent)
    : QWidget(parent) {
    setObjectName(u"ZLVArtTrainingPage"_s);
    const auto &theme = ZLVThemeManager::shareInstance();
    ZLVLocationManager &location = ZLVLocationManager::shareInstance();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new ZLVArtAppBar(this);
    auto *city = new ZlvSectionTapArea;
    city->setObjectName(u"artCityArea"_s);
    city->setFixedWidth(kCityWidth);
    city->setCursor(Qt::PointingHandCursor);
    // The jump hands no result back here; a newly picked city reaches this page only through the
    // location listener registered below.
    city->setOnTap([] {
        ZLVMethodChannel::instance().excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() +
                                                             kSelectLocationPath);
    });
    auto *cityRow = new QHBoxLayout(city);
    cityRow->setContentsMargins(0, 0, 0, 0);
    cityRow->setSpacing(4);
    cityRow->addStretch(1);
    auto *pin = new QLabel(city);
    pin->setPixmap(ZLVArtIcons::location(theme.fontColor(), 20));
    // Mouse events pass through the icon to the tap area under it, so the whole width reacts as
    // one button. The city name gets the same setting.
    pin->setAttribute(Qt::WA_TransparentForMouseEvents);
    cityRow->addWidget(pin);
    m_cityName = ZlvPlainText::label(location.cityName().value_or(QString()), city);
    m_cityName->setObjectName(u"artCityName"_s);
    m_cityName->setStyleSheet(u"color: %1; font-size: 16px;"_s.arg(theme.fontColor().name(QColor::HexArgb)));
    m_cityName->setAttribute(Qt::WA_TransparentForMouseEvents);
    cityRow->addWidget(m_cityName);
    cityRow->addStretch(1);
    m_cityArea = city;
    bar->setLeading(city);
    // The navigator is looked up at tap time, because the page need not sit under one yet while it
    // is being built.
    m_searchBox = ZLVArtAppBar::searchBox(
        false, [this] { ZLVMethodChannel::pushOnNavigator(ZlvNavigator::of(this), kSearchRoute); }, bar);
    bar->setTitleWidget(m_searchBox);
    column->addWidget(bar);

    m_viewModel = new ZLVArtTrainingViewModel(location.cityCode());
    m_sectionPage = new ZLVBaseSectionPage(m_viewModel, this);
    column->addWidget(m_sectionPage, 1);

    location.addListener(this, [this] { locationChanged(); });
}

ZLVArtTrainingPage::~ZLVArtTrainingPage() = default;

void ZLVArtTrainingPage::locationChanged() {
    const ZLVLocationManager &location = ZLVLocationManager::shareInstance();
    ZlvPlainText::setText(m_cityName, location.cityName().value_or(QString()));
    // m_viewModel is a QPointer and turns null by itself if the view model is destroyed before the
    // page.
    if (!m_viewModel)
        return;
    // Without a city code the key is left out altogether, so init gets an empty object rather than
    // a null or empty code.
    ZlvJson parmas = ZlvJson::object();
    if (location.cityCode())
        parmas["cityCode"] = location.cityCode()->toStdString();
    m_viewModel->excuteInit(parmas);
}
