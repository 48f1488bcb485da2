/*
 * Decides whether a jump is pushed on a navigator, posted to the message center or sent to native
 * code. The jump methods reduce a URL, card or path to one target, and what they do not open
 * themselves ends in invokeListMethod, which picks the desktop post or the channel. In the other
 * direction, handelCall takes native calls, which can close pages or update the session and
 * replace the current page. Widgets are held guarded and the messenger is watched through a
 * lifetime token, since either may die before the bridge. ZLVAppMessenger needs its messenger
 * before the first instance() call.
 */
#include "routes/zlvmethodchannel.h"

#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/channels/zlvcodecjson.h"
#include "platform/channels/zlvplatformmethodchannel.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvconsoletext.h"
#include "platform/services/zlvjsontext.h"
#include "platform/ui/zlvnavigator.h"
#include "routes/zlvappmessenger.h"
#include "routes/zlvglobalconfig.h"
#include "routes/zlvnativerouteutils.h"
#include "routes/zlvroutes.h"
#include "uikit/utils/zlvorvexmessagecenter.h"
#include "zlvconfig.h"

#include <QDebug>
#include <QUrl>

using namespace Qt::StringLiterals;
using json = ZlvJson;

namespace {
// Owns the one bridge. After resetForTesting the next instance() builds a new one, and references
// taken earlier dangle.
std::unique_ptr<ZLVMethodChannel> g_bridge;

void console(const QString &line) {
    qInfo().noquote() << line;
}

ZlvNavigator *enclosingNavigator(QWidget *context) {
    return context ? ZlvNavigator::of(context) : nullptr;
}
} // namespace

ZLVMethodChannel &ZLVMethodChannel::instance() {
    if (!g_bridge)
        g_bridge.reset(new ZLVMethodChannel());
    return *g_bridge;
}

void ZLVMethodChannel::resetForTesting() {
    g_bridge.reset();
}

// Without a messenger the bridge still works for navigator pushes and desktop posts, but has no
// channel. A messenger set later is picked up only by a newly built bridge.
ZLVMethodChannel::ZLVMethodChannel() {
    ZlvBinaryMessenger *messenger = ZLVAppMessenger::messenger();
    if (!messenger)
        return;
    m_messengerLifetime = messenger->lifetime();
    m_channel =
        std::make_unique<ZlvPlatformMethodChannel>(messenger, QString::fromUtf8(zlvconfig::kAppChannel));
    // The handler may outlive the bridge inside the messenger, so it holds a guarded pointer and
    // drops calls that come too late.
    QPointer<ZLVMethodChannel> self(this);
    m_channel->setMethodCallHandler(
        [self](const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
            if (self)
                self->handelCall(call, std::move(result));
        });
}

// Unhooks the handler only while the messenger lives, because the channel was built on that
// messenger.
ZLVMethodChannel::~ZLVMethodChannel() {
    if (m_channel && !m_messengerLifetime.expired())
        m_channel->setMethodCallHandler({});
}

QWidget *ZLVMethodChannel::context() const {
    return m_context ? m_context.data() : m_frame.data();
}

void ZLVMethodChannel::setContext(QWidget *context) {
    m_context = context;
}

// Storing the frame also discards a page's anchor, so a page that needs its own must call
// setContext after the latest frame build.
void ZLVMethodChannel::setFrameContext(QWidget *frame) {
    m_frame = frame;
    m_context = frame;
}

ZlvNavigator *ZLVMethodChannel::anchorNavigator() const {
    QWidget *anchor = context();
    if (!anchor)
        return nullptr;
    if (ZlvNavigator *navigator = ZlvNavigator::of(anchor))
        return navigator;
    // The frame lies above every navigator: its navigator is the root one below it.
    auto *below = anchor->findChild<ZlvNavigator *>();
    return below ? ZlvNavigator::root(below) : nullptr;
}

void ZLVMethodChannel::pushOnNavigator(ZlvNavigator *navigator, const QString &route,
                                       const ZlvJson &arguments, bool replace) {
    if (!navigator) {
        console(u"没有可用的导航："_s + route);
        return;
    }
    if (replace)
        navigator->pushReplacementNamed(route, arguments);
    else
        navigator->pushNamed(route, arguments);
}

// The route URI itself travels as the method name of the channel call.
void ZLVMethodChannel::excuteJumpWithRoutePath(const QString &routePath,
                                               const std::optional<ZlvJson> &arguments) {
    console(u"执行跳转---："_s + ZlvConsoleText::address(routePath));
    invokeListMethod(routePath, arguments);
}

void ZLVMethodChannel::excuteJumpWithAppPath(const QString &path) {
    excuteJumpWithRoutePath(ZLVNativeRouteUtils::routePrefix() + path);
}

void ZLVMethodChannel::popOrvexPages() {
    invokeListMethod(u"closeOrvexPages"_s, ZlvJson{{"arguments", "返回"}});
}

void ZLVMethodChannel::verificationExecuteJumpPage(QWidget *context, const QString &url) {
    const std::optional<QUrl> uri = ZLVNativeRouteUtils::parseJumpUri(url);
    if (!uri) {
        console(u"无法解析的跳转地址："_s + ZlvConsoleText::address(url));
        return;
    }
    const QString path = ZLVNativeRouteUtils::routeNameOf(*uri);
    console(u"path: "_s + ZlvConsoleText::address(path));
    if (path.isEmpty() || !ZLVRoutes::instance().isSupportOrvexRouteJump(path)) {
        // Passes on the whole address, not the extracted path, so native code still gets the host
        // and the query.
        excuteJumpWithRoutePath(url);
        return;
    }
    pushOnNavigator(enclosingNavigator(context), path, ZLVNativeRouteUtils::queryArgumentsOf(*uri));
}

void ZLVMethodChannel::excuteJumpVideoPlayDetailToOrvex(QWidget *context, const QString &id,
                                                        const QString &jumpUrl, const QString &skipType) {
    console(u"skipType : "_s + skipType);
    const kZLVGlobalJumpType type = zlvroutes::ZLVGlobalConfig::sharedInstance().videoPlayType(skipType);
    // Only these two types open in the player. For them jumpUrl is not used, because the id alone
    // names the video.
    if (type != kZLVGlobalJumpType::kKnowledge && type != kZLVGlobalJumpType::kProgram) {
        excuteJumpVideoPlayDetailToNative(id, jumpUrl, skipType);
        return;
    }
    // The key tells the two kinds apart: id "42" becomes {"videoId": "42"} for a programme and
    // {"itemId": "42"} for a knowledge video.
    const char *key = type == kZLVGlobalJumpType::kProgram ? "videoId" : "itemId";
    ZlvJson arguments = ZlvJson::object();
    arguments[key] = id.toStdString();
    // The desktop posts the arguments instead of pushing a page, so `context` plays no part there.
    if (isDeskTop()) {
        ZLVOrvexMessageCenter::shareInstance().orvexPostNotification(u"kOrvex_Desktop_route_key"_s,
                                                                     arguments);
        return;
    }
    pushOnNavigator(enclosingNavigator(context), u"tv/tvPlayer"_s, arguments);
}

void ZLVMethodChannel::excuteJumpVideoPlayDetailToNative(const QString &id, const QString &jumpUrl,
                                                         const QString &skipType) {
    console(u"routePath : "_s + ZlvConsoleText::address(jumpUrl));
    QString target = jumpUrl;
    // A given jumpUrl wins, and the skip type matters only when it is empty. A programme with id
    // "7" then gives the route prefix followed by "tv/tvPlayer?videoId=7".
    if (target.isEmpty()) {
        switch (zlvroutes::ZLVGlobalConfig::sharedInstance().videoPlayType(skipType)) {
        case kZLVGlobalJumpType::kKnowledge:
            target = ZLVNativeRouteUtils::routePrefix() + u"fanschool/detail?itemId="_s + id;
            break;
        case kZLVGlobalJumpType::kProgram:
            target = ZLVNativeRouteUtils::routePrefix() + u"tv/tvPlayer?videoId="_s + id;
            break;
        case kZLVGlobalJumpType::kH5:
        case kZLVGlobalJumpType::kNewBabyShow:
            target = id;
            break;
        // Neither type has a target that could be built from the id, so the target stays empty and
        // the jump ends with the console line below.
        case kZLVGlobalJumpType::kOrvexJump:
        case kZLVGlobalJumpType::kOther:
            break;
        }
    }
    if (target.isEmpty()) {
        console(u"无法识别的跳转类型："_s);
        return;
    }
    if (target.startsWith(u"http"_s))
        target = ZLVNativeRouteUtils::webRoute(target);
    invokeListMethod(target, std::nullopt);
}

void ZLVMethodChannel::invokeListMethod(const QString &method, const std::optional<ZlvJson> &arguments) {
    console(u"执行方法 ： "_s + ZlvConsoleText::address(method) + u" , 参数为："_s +
            (arguments ? ZlvJsonText::compact(ZlvConsoleText::arguments(*arguments)) : u"null"_s));
    // Tested before the channel, so the desktop needs no messenger.
    if (isDeskTop()) {
        // No native side on the desktop: the home screen answers with the download guide
        // (signed in) or the login dialog.
        auto &center = ZLVOrvexMessageCenter::shareInstance();
        if (!ZLVUserInfoViewModel::shareInstance().token().isEmpty())
            center.orvexPostNotification(u"kOrvex_Desktop_notfound_key"_s,
                                         ZlvJson{{"url", method.toStdString()}});
        else
            center.orvexPostNotification(u"kOrvex_Desktop_login_tip_key"_s);
        return;
    }
    // A channel object can outlast its messenger, so the lifetime token is checked before every
    // send.
    if (!m_channel || m_messengerLifetime.expired()) {
        console(u"原生通道不可用："_s + ZlvConsoleText::address(method));
        return;
    }
    // A list is expected back; nothing waits for it and failures are ignored.
    m_channel->invokeMethod(method, arguments ? ZlvCodecJson::fromJson(*arguments) : ZlvCodecValue());
}

void ZLVMethodChannel::handelCall(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
    console(u"methodCall.method 收到消息："_s + ZlvConsoleText::address(call.method));
    console(u"原生主动调用orvex"_s);
    if (call.method == u"updateToken"_s) {
        console(u"更新 vip 信息"_s);
    } else if (call.method == u"nativeCloseOrvexController"_s) {
        if (ZlvNavigator *navigator = anchorNavigator())
            navigator->popUntilFirst();
    } else if (call.method == u"pushreplacement"_s) {
        // The result moves along because pushReplacement answers by itself, with success or an
        // error. The other methods, unknown ones included, reach the common success below.
        pushReplacement(call, std::move(result));
        return;
    }
    if (result)
        result->success();
}

void ZLVMethodChannel::pushReplacement(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result) {
    const ZlvJson arguments = ZlvCodecJson::toJson(call.arguments);
    // A copy for the console without the token; the token is still read from `arguments`.
    // Arguments that are no object print as an empty one.
    ZlvJson shown = arguments.is_object() ? arguments : ZlvJson::object();
    shown.erase("token");
    console(u"--pushreplacement："_s + ZlvJsonText::compact(ZlvConsoleText::arguments(shown)));

    const std::optional<QString> token = ZlvJsonReader::optionalText(arguments, "token");
    const std::optional<QString> routePath = ZlvJsonReader::optionalText(arguments, "routePath");
    // Check everything before touching the session: a bad call changes nothing.
    // A token with a control character would write header lines of its own on every request.
    if (!token || !ZLVUserInfoViewModel::acceptsToken(*token) || !routePath ||
        !ZLVRoutes::instance().isSupportOrvexRouteJump(*routePath)) {
        console(u"pushreplacement 参数无效"_s);
        if (result)
            result->error(QString::fromUtf8(kBadArguments),
                          u"pushreplacement needs a text token without control characters and a "
                          u"registered text routePath"_s);
        return;
    }
    // The session is updated before the push, so the new page already finds the new token and
    // user.
    auto &session = ZLVUserInfoViewModel::shareInstance();
    session.setToken(*token);
    session.setBabyName(ZlvJsonReader::optionalText(arguments, "babyName"));
    session.setUserId(ZlvJsonReader::optionalText(arguments, "userId"));
    // An absent icon keeps the previous one, whereas babyName and userId are passed on even when
    // absent.
    if (const std::optional<QString> userIcon = ZlvJsonReader::optionalText(arguments, "userIcon"))
        session.setUserIcon(*userIcon);
    const auto isVip = arguments.find("isVip");
    // Only the text "1" means VIP. A number 1, a true or a missing entry sets it to false.
    session.setIsVip(isVip != arguments.end() && isVip->is_string() && isVip->get<std::string>() == "1");

    pushOnNavigator(anchorNavigator(), *routePath, ZlvJson(), /*replace=*/true);
    if (result)
        result->success();
}
