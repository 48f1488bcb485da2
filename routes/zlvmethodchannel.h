#pragma once

#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresult.h"
#include "platform/core/zlvjson.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class ZlvNavigator;
class ZlvPlatformMethodChannel;

// The native bridge. Every jump of the program goes through it: registered routes open here,
// everything else goes to native code as a route URI on the app channel (zlvconfig::kAppChannel).
// On the desktop there is no native side: such a jump becomes "kOrvex_Desktop_notfound_key"
// {"url": ...} when a session token exists, else "kOrvex_Desktop_login_tip_key", and the home
// screen shows the download guide or the login dialog.
class ZLVMethodChannel final : public QObject {
    Q_OBJECT
public:
    using Json = ZlvJson;
    // Created at first use on ZLVAppMessenger's messenger; installs handelCall for native calls.
    [[nodiscard]] static ZLVMethodChannel &instance();
    static void resetForTesting();
    ~ZLVMethodChannel() override;

    // The navigation anchor, held guarded. The frame stores itself on every build
    // (setFrameContext); a page may store itself (setContext) before a jump. When that page is
    // gone the frame is the anchor again.
    [[nodiscard]] QWidget *context() const;
    void setContext(QWidget *context);
    void setFrameContext(QWidget *frame);
    // The navigator of the anchor: the one enclosing it, or for the frame (above every
    // navigator) the root navigator. Null without an anchor.
    [[nodiscard]] ZlvNavigator *anchorNavigator() const;
    // Pushes the named route on `navigator` (in place of its current route when `replace`);
    // without a navigator it prints "没有可用的导航：<route>" instead.
    static void pushOnNavigator(ZlvNavigator *navigator, const QString &route,
                                const ZlvJson &arguments = ZlvJson(), bool replace = false);

    // Prints the route URI and hands it to native code (on the desktop: the post above).
    void excuteJumpWithRoutePath(const QString &routePath,
                                 const std::optional<ZlvJson> &arguments = std::nullopt);
    // The same for a path of the app's own route URIs (routePrefix() + path).
    void excuteJumpWithAppPath(const QString &path);
    // Asks native code to close the program's pages ("closeOrvexPages", {"arguments": "返回"}).
    void popOrvexPages();
    // A route URI from data: a registered path is pushed on the navigator enclosing `context`
    // with the query parameters as arguments; anything else goes to excuteJumpWithRoutePath.
    void verificationExecuteJumpPage(QWidget *context, const QString &url);
    // The jump of a video card.
    void excuteJumpVideoPlayDetailToOrvex(QWidget *context, const QString &id, const QString &jumpUrl,
                                          const QString &skipType);
    // The jump of a card the program does not open itself.
    void excuteJumpVideoPlayDetailToNative(const QString &id, const QString &jumpUrl,
                                           const QString &skipType);

    // Calls from native code: "updateToken", "initStatueBar", "nativeCloseOrvexController",
    // "pushreplacement"; anything else is ignored. Completes without a result; a "pushreplacement"
    // without a usable text "token" or a registered text "routePath" changes nothing and answers an error.
    void handelCall(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result);

    static constexpr const char *kBadArguments = "bad_arguments";

private:
    ZLVMethodChannel();
    // The one exit to native code.
    void invokeListMethod(const QString &method, const std::optional<ZlvJson> &arguments);
    void pushReplacement(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result);

    std::unique_ptr<ZlvPlatformMethodChannel> m_channel;
    std::weak_ptr<const void> m_messengerLifetime;
    QPointer<QWidget> m_context;
    QPointer<QWidget> m_frame;
};
