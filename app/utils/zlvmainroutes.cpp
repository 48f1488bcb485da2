/*
 * Registers the main package's named pages with the shared route table. The work happens in the
 * constructor, so fetching the instance for the first time is what makes the names available, and
 * later fetches register nothing.
 */
#include "app/utils/zlvmainroutes.h"

#include "account/mine/viewmodel/zelvomineroute.h"
#include "app/pages/art/ui/zlvarttrainingdetailpage.h"
#include "app/pages/art/ui/zlvarttrainingintroducepage.h"
#include "app/pages/art/ui/zlvarttrainingsearchpage.h"
#include "app/pages/filterpage/ui/zlvfilterpage.h"
#include "app/pages/search/ui/zlvsearchpage.h"
#include "routes/zlvroutes.h"
#include "video/zelvovideoroute.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {
std::unique_ptr<ZLVMainRoutes> g_mainRoutes;
} // namespace

ZLVMainRoutes &ZLVMainRoutes::instance() {
    if (!g_mainRoutes)
        g_mainRoutes.reset(new ZLVMainRoutes());
    return *g_mainRoutes;
}

// Drops only this registrar; the entries already handed to ZLVRoutes are not removed here.
void ZLVMainRoutes::resetForTesting() {
    g_mainRoutes.reset();
}

// The instances are fetched just for the registration their creation triggers, hence the discarded
// results.
void ZLVMainRoutes::instancePluginRoutes() {
    (void)ZELVOVideoRoute::instance();
    (void)ZLVMainRoutes::instance();
    (void)ZELVOMineRoute::instance();
}

ZLVMainRoutes::ZLVMainRoutes() {
    // The map holds functions, not pages, so start-up constructs none of them here. Each function
    // makes a new page with the given context as its constructor argument.
    ZLVRoutes::instance().registerRoutesWithMap({
        {u"filterpage"_s, [](QWidget *context) -> QWidget * { return new ZLVFilterPage(context); }},
        {u"/search"_s, [](QWidget *context) -> QWidget * { return new ZLVSearchPage(context); }},
        {u"ZLVArtTrainingDetailPage"_s,
         [](QWidget *context) -> QWidget * { return new ZLVArtTrainingDetailPage(context); }},
        {u"ZLVArtTrainingIntroducePage"_s,
         [](QWidget *context) -> QWidget * { return new ZLVArtTrainingIntroducePage(context); }},
        {u"kZLVArtTrainingSearchPage"_s,
         [](QWidget *context) -> QWidget * { return new ZLVArtTrainingSearchPage(context); }},
    });
}
