/*
 * Registers the detail page under its route names through a lazily created single object whose
 * constructor does the work.
 */
#include "video/zelvovideoroute.h"

#include "routes/zlvroutes.h"
#include "video/pages/videodetailpage.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<ZELVOVideoRoute> g_videoRoute;
} // namespace

ZELVOVideoRoute &ZELVOVideoRoute::instance() {
    // Uses reset with new because the constructor is private and std::make_unique could not call
    // it.
    if (!g_videoRoute)
        g_videoRoute.reset(new ZELVOVideoRoute());
    return *g_videoRoute;
}

void ZELVOVideoRoute::resetForTesting() {
    g_videoRoute.reset();
}

ZELVOVideoRoute::ZELVOVideoRoute() {
    const auto detailPage = [](QWidget *context) -> QWidget * { return new VideoDetailPage(context); };
    ZLVRoutes::instance().registerRoutesWithMap({
        {u"tv/tvPlayer"_s, detailPage},
        {u"fanschool/detail"_s, detailPage},
    });
}
