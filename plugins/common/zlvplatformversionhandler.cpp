/*
 * Answers a plug-in's version query by trying Windows versions through the injected test.
 */
#include "plugins/common/zlvplatformversionhandler.h"

void ZlvPlatformVersionHandler::handleMethodCall(const ZlvMethodCall &call,
                                                 std::unique_ptr<ZlvMethodResult> result) const {
    if (call.method == u"getPlatformVersion")
        result->success(ZlvCodecValue(platformVersion()));
    else
        result->notImplemented();
}

QString ZlvPlatformVersionHandler::platformVersion() const {
    QString text = QStringLiteral("Windows ");
    // The order matters because each test means "at least": 10.0 also passes the 6.2 and 6.1
    // tests.
    if (m_test(10, 0, 0))
        text += u"10+";
    else if (m_test(6, 2, 0))
        text += u'8';
    else if (m_test(6, 1, 0))
        text += u'7';
    return text;
}
