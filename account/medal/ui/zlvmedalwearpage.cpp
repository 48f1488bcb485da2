/*
 * Shows the owned medals in one grid for wearing, using a view model of its own. The medals come
 * from the route's argument or, failing that, from a load of the wall. The back control and the
 * system's back request meet in goBack(), which sends the worn medal back as the route's result.
 * m_leaving marks that the page is already on its way out.
 */
#include "account/medal/ui/zlvmedalwearpage.h"

#include "account/medal/ui/zlvmedalgrid.h"
#include "account/medal/ui/zlvmedalscaffold.h"
#include "account/medal/vm/zlvmedalviewmodel.h"
#include "platform/ui/zlvnavigator.h"
#include "platform/ui/zlvroute.h"
#include "routes/zlvmethodchannel.h"
#include "uikit/utils/zlvreportutil.h"

#include "zlvconfig.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString ZLVMedalWearPage::medalWearChannelName() {
    return QString::fromUtf8(zlvconfig::kAppChannel) + u"/eventMedalWear"_s;
}

ZLVMedalWearPage::ZLVMedalWearPage(QWidget *parent)
    : QWidget(parent)
    , m_viewModel(std::make_unique<ZLVMedalViewModel>()) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scaffold = new ZLVMedalScaffold(u"assets/images/fl_ic_medal_bg.png"_s, QSize(47, 18), this);
    layout->addWidget(m_scaffold);
    connect(m_scaffold, &ZLVMedalScaffold::backRequested, this, [this] { goBack(); });
    m_grid = new ZLVMedalGrid(m_viewModel.get(), u"ZLVMedalWearPage"_s, m_scaffold);
    m_scaffold->contentLayout()->addWidget(m_grid, 1);
    m_scaffold->pageLayout()->addSpacing(27);

    m_viewModel->listenForWearing(medalWearChannelName());
    ZLVReportUtil().setPg(u"ZLVMedalWearPage"_s).view();

    m_viewModel->addListener(this, [this] { rebuild(); });
    // The wall hands over its owned medals; any other argument counts as none.
    const ZlvRoute *route = ZlvRoute::of(parent);
    const MedalList *handed = route ? route->arguments().valueAs<MedalList>() : nullptr;
    if (handed && !handed->empty())
        m_viewModel->appendOwnedMedals(*handed);
    else
        m_viewModel->initData(); // opened without medals: load the wall, once
    // Fills the grid at once, whichever branch ran.
    rebuild();

    // The system's back request leaves through goBack too, so the wall learns the worn medal.
    if (ZlvRoute *own = ZlvRoute::of(parent)) {
        // A request is refused and turned into goBack(); once that has set m_leaving, the handler
        // lets the page go.
        own->addWillPopHandler(this, [this] {
            if (m_leaving)
                return true;
            goBack();
            return false;
        });
    }
}

ZLVMedalWearPage::~ZLVMedalWearPage() {
    ZLVReportUtil().setPg(u"ZLVMedalWearPage"_s).exit();
    // Takes the cells down before the view model member they point to is destroyed.
    delete m_scaffold;
}

void ZLVMedalWearPage::rebuild() {
    m_grid->setMedals(m_viewModel->ownedMedals(), m_viewModel->getEmptyHintText());
}

void ZLVMedalWearPage::goBack() {
    if (m_leaving)
        return;
    std::shared_ptr<Medal> worn;
    for (const auto &medal : m_viewModel->ownedMedals()) {
        // The first worn medal in list order is the one handed back; an absent flag counts as not
        // worn.
        if (medal->isWearing.value_or(false)) {
            worn = medal;
            break;
        }
    }
    ZlvNavigator *navigator = ZlvNavigator::of(this);
    if (navigator && navigator->canPop()) {
        // Set before pop(), so a back request arriving during it neither searches nor pops again.
        m_leaving = true;
        navigator->pop(worn ? ZlvRouteArguments::fromValue(worn) : ZlvRouteArguments());
    } else {
        // m_leaving stays false here, so a later back request is passed on again.
        ZLVMethodChannel::instance().popOrvexPages();
    }
}
