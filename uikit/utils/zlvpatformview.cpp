/*
 * Picks by platform between an empty widget that carries creation data as properties and a plain
 * text label.
 */
#include "uikit/utils/zlvpatformview.h"

#include "platform/core/zlvjson.h"
#include "platform/core/zlvplatform.h"
#include "platform/ui/zlvplaintext.h"

#include <QLabel>

using namespace Qt::StringLiterals;

bool isDesktopApp() {
    return ZlvPlatform::isDesktop();
}

QWidget *ZLVPatformView(const QString &initUrl, QWidget *parent) {
    if (ZlvPlatform::isAndroid() || ZlvPlatform::isIOS()) {
        auto *view = new QWidget(parent);
        ZlvJson params = ZlvJson::object();
        // Built as JSON rather than by joining strings, so quotes in the address are escaped: a"b
        // is written as {"initUrl":"a\"b"}.
        params["initUrl"] = initUrl.toStdString();
        view->setProperty("viewType", u"MyUiKitView"_s);
        view->setProperty("creationParams", QByteArray::fromStdString(params.dump()));
        return view;
    }
    return ZlvPlainText::label(ZlvPlatform::operatingSystem() + u" is not yet supported by this plugin"_s,
                               parent);
}
