/*
 * Puts the medal wall together from a scaffold, a tab bar and a grid, all driven by one view model
 * that the page owns. Tab clicks and cell taps go to the view model; its notifications come back
 * through rebuild(), which pushes the tab index and the medals into the widgets. The wear button
 * opens the wearing page with the owned medals, and the medal worn there comes back as the route's
 * result.
 */
#include "account/medal/ui/zlvmedalpage.h"

#include "account/medal/ui/zlvmedalgrid.h"
#include "account/medal/ui/zlvmedalscaffold.h"
#include "account/medal/ui/zlvmedaltabbar.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/ui/zlvassets.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroutearguments.h"
#include "platform/ui/zlvtap.h"
#include "routes/zlvmethodchannel.h"
#include "uikit/utils/zlvreportutil.h"

#include "zlvconfig.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr QSize kWearButtonSize(236, 66);
} // namespace

// The blank before the slash is part of the name; the wearing page's channel has none, so the two
// names differ.
QString ZLVMedalPage::medalWearChannelName() {
    return QString::fromUtf8(zlvconfig::kAppChannel) + u" /eventMedalWear"_s;
}

ZLVMedalPage::ZLVMedalPage(QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::make_unique<ZLVMedalViewModel>()) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scaffold = new ZLVMedalScaffold(u"assets/account/images/fl_ic_medal_bg.png"_s, QSize(52, 20), this);
    layout->addWidget(m_scaffold);
    connect(m_scaffold, &ZLVMedalScaffold::backRequested, this, [this] { goBack(); });

    m_tabBar = new ZLVMedalTabBar(m_viewModel->tabs(), m_scaffold);
    connect(m_tabBar, &ZLVMedalTabBar::tabClicked, this,
            [this](int index) { m_viewModel->onTabClick(index); });
    m_grid = new ZLVMedalGrid(m_viewModel.get(), u"ZLVMedalPage"_s, m_scaffold);
    m_scaffold->contentLayout()->addWidget(m_tabBar);
    m_scaffold->contentLayout()->addWidget(m_grid, 1);

    m_wearButton = new QToolButton(m_scaffold);
    m_wearButton->setObjectName(u"medalWearButton"_s);
    m_wearButton->setAutoRaise(true);
    ZlvTap::takeDoubleClickAsOneTap(m_wearButton);
    m_wearButton->setCursor(Qt::PointingHandCursor);
    m_wearButton->setIcon(ZlvAssets::pixmap(u"assets/account/images/fl_ic_wear_medal.png"_s));
    m_wearButton->setIconSize(kWearButtonSize);
    m_wearButton->setFixedSize(kWearButtonSize);
    m_wearButton->setStyleSheet(u"QToolButton { border: none; padding: 0; background: transparent; }"_s);
    connect(m_wearButton, &QToolButton::clicked, this, [this] { openWearPage(); });
    // The scaffold has already put its header and box into pageLayout(), so these items land below
    // the box.
    m_scaffold->pageLayout()->addSpacing(10);
    m_scaffold->pageLayout()->addWidget(m_wearButton, 0, Qt::AlignHCenter);
    m_scaffold->pageLayout()->addSpacing(15);

    // Listening starts before initData(), so a change announced during loading reaches rebuild();
    // the direct call shows the starting state.
    m_viewModel->addListener(this, [this] { rebuild(); });
    rebuild();

    m_viewModel->initData();
    m_viewModel->listenForWearing(medalWearChannelName());
    ZLVReportUtil().setPg(u"ZLVMedalPage"_s).view();
}

// The view model is a member and would be destroyed before the QWidget base deletes its children,
// hence the explicit delete. Tab bar, grid and wear button are children of the scaffold and go
// with it.
ZLVMedalPage::~ZLVMedalPage() {
    ZLVReportUtil().setPg(u"ZLVMedalPage"_s).exit();
    // The cells refer to the view model: they go first.
    delete m_scaffold;
}

void ZLVMedalPage::rebuild() {
    m_tabBar->setSelected(m_viewModel->tabIndex());
    m_grid->setMedals(m_viewModel->shownMedals(), m_viewModel->getEmptyHintText());
}

void ZLVMedalPage::openWearPage() {
    const MedalList &owned = m_viewModel->ownedMedals();
    if (owned.empty()) {
        ZlvOverlayHub::toast(u"还没有获得徽章噢"_s);
        return;
    }
    ZlvNavigator *navigator = ZlvNavigator::of(this);
    if (!navigator)
        return;
    // The list holds shared pointers, so the wearing page works on the same Medal objects as the
    // wall. Should the callback run after this page is gone, the QPointer is null and the result
    // is dropped.
    navigator->pushNamed(u"medalWear"_s, ZlvRouteArguments::fromValue(owned),
                         [self = QPointer<ZLVMedalPage>(this)](const ZlvRouteArguments &result) {
                             if (!self)
                                 return;
                             if (const auto *worn = result.valueAs<std::shared_ptr<Medal>>(); worn && *worn)
                                 self->m_viewModel->judgeWearingChange(**worn);
                         });
}

// Without a navigator, or with nothing to pop in it, leaving is up to the method channel.
void ZLVMedalPage::goBack() {
    ZlvNavigator *navigator = ZlvNavigator::of(this);
    if (navigator && navigator->canPop())
        navigator->pop();
    else
        ZLVMethodChannel::instance().popOrvexPages();
}
