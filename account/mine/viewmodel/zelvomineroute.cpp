/*
 * Adds four page builders to the shared ZLVRoutes table from the constructor of a lazily made
 * single object. The object holds no data of its own, so making it is the whole effect, and
 * instance() must have run before one of the four names is looked up.
 */
#include "account/mine/viewmodel/zelvomineroute.h"

#include "account/medal/ui/zlvmedalpage.h"
#include "account/medal/ui/zlvmedalwearpage.h"
#include "account/mine/ui/zlvcoinsdetailpage.h"
#include "account/mine/ui/zlvzelvocoinstaskcenterpage.h"
#include "routes/zlvroutes.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<ZELVOMineRoute> g_mineRoute;
} // namespace

ZELVOMineRoute &ZELVOMineRoute::instance() {
    if (!g_mineRoute)
        g_mineRoute.reset(new ZELVOMineRoute());
    return *g_mineRoute;
}

void ZELVOMineRoute::resetForTesting() {
    // Drops only this object: the builders already handed to ZLVRoutes are not withdrawn here.
    g_mineRoute.reset();
}

// Every builder makes a fresh page; pages read their arguments from their own route.
ZELVOMineRoute::ZELVOMineRoute() {
    ZLVRoutes::instance().registerRoutesWithMap({
        {u"zelvocoinstaskcenter"_s,
         [](QWidget *context) -> QWidget * { return new ZLVZelvoCoinsTaskCenterPage(context); }},
        {u"zelvocoinsdetail"_s,
         [](QWidget *context) -> QWidget * { return new ZLVCoinsDetailPage(context); }},
        {u"medal"_s, [](QWidget *context) -> QWidget * { return new ZLVMedalPage(context); }},
        {u"medalWear"_s, [](QWidget *context) -> QWidget * { return new ZLVMedalWearPage(context); }},
    });
}
