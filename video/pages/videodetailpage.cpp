#include "video/pages/videodetailpage.h"

#include "uikit/utils/zlvorvexmessagecenter.h"

using namespace Qt::StringLiterals;

namespace {
const QString kDesktopFullscreen = u"desktop_fullscreen"_s;
} // namespace

VideoDetailPage::VideoDetailPage(QWidget *parent)
    : ZLVTemporaryPage(u"VideoDetailPage"_s, parent) {
    // Only the app event channel could deliver it; the page has nothing to do with it yet.
    ZLVOrvexMessageCenter::shareInstance().registerMessage(kDesktopFullscreen, this, [](const ZlvJson &) {});
}

VideoDetailPage::~VideoDetailPage() {
    ZLVOrvexMessageCenter::shareInstance().removeMessage(kDesktopFullscreen, this);
}
