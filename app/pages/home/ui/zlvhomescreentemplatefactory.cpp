/*
 * Picks the widget behind a home tab: pageForTab handles the kinds with a page of their own and
 * passes the rest to templateFactoryWithType, where the url decides.
 */
#include "app/pages/home/ui/zlvhomescreentemplatefactory.h"

#include "account/mine/ui/zlvminescreenpadpage.h"
#include "app/pages/art/ui/zlvarttrainingpage.h"
#include "app/pages/home/ui/zlvhomescreentemplate.h"
#include "app/pages/mall/ui/zlvmallhomepage.h"
#include "uikit/utils/zlvpatformview.h"

using namespace Qt::StringLiterals;

QWidget *ZLVHomeScreenTemplateFactory::templateFactoryWithType(const HomeBarItem &item) {
    // The flag joins an existing query with & and otherwise starts one: "p?a=1" becomes
    // "p?a=1&hideNav=1", "p" becomes "p?hideNav=1".
    if (!item.url.isEmpty())
        return ZLVPatformView(item.url + (item.url.contains(u'?') ? u"&hideNav=1"_s : u"?hideNav=1"_s));
    return new ZLVHomeScreenTemplate(item);
}

QWidget *ZLVHomeScreenTemplateFactory::pageForTab(const HomeBarItem &item) {
    switch (item.kind) {
    case HomeBarItem::Kind::mine:
        return new ZLVMineScreenPadPage();
    case HomeBarItem::Kind::mall:
        return new ZLVMallHomePage();
    case HomeBarItem::Kind::art:
        return new ZLVArtTrainingPage;
    case HomeBarItem::Kind::server:
    case HomeBarItem::Kind::member:
        break;
    }
    return templateFactoryWithType(item);
}
