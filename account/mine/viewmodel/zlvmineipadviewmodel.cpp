/*
 * Builds the fixed grids of an account screen and fills its two changing parts: counters read from
 * the session's profile and a watch history asked for over the network. The constructor makes the
 * four grid models once; excuteInit() fills three of them and then calls updateFetchUserInfos(),
 * which rebuilds the counters and starts a history request. That last call can be repeated alone,
 * since the other grids do not depend on the session. Grids are edited in place through the
 * reference from items(), so each change is followed by a notification.
 */
#include "account/mine/viewmodel/zlvmineipadviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "network/user_infos/zlvuserinfoviewmodel.h"
#include "platform/core/zlvjson.h"
#include "platform/core/zlvplatform.h"
#include "platform/core/zlvservicehosts.h"
#include "routes/zlvnativerouteutils.h"
#include "sections/core/uisection/mode/zlvvideohistorymodel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectiontemplateprogrammeviewmodel.h"

using namespace Qt::StringLiterals;

namespace {
using Item = ZLVSubmoduleFunctionItem;

// Paths are passed without a leading slash, as in "mine/setting"; the prefix has to end in
// whatever separates the two.
QString route(const QString &path) {
    return ZLVNativeRouteUtils::routePrefix() + path;
}

// icon("mine_vip") gives "assets/account/images/mine/mine_vip.png". The Latin-1 view fits because
// the names are plain ASCII.
QString icon(const char *name) {
    return u"assets/account/images/mine/"_s + QLatin1StringView(name) + u".png"_s;
}
} // namespace

ZLVMineIpadViewModel::ZLVMineIpadViewModel(QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_userInfoFunctionViewModel(
          std::make_shared<ZLVSubmoduleFunctionViewModel>(QString(), QString(), QString(), 4))
    , m_submoduleFunctionViewModel(
          std::make_shared<ZLVSubmoduleFunctionViewModel>(QString(), QString(), QString(), 4))
    , m_orderViewModel(std::make_shared<ZLVSubmoduleFunctionViewModel>(
          QString(), u"我的订单"_s, webPageRoute(u"%2Fpages%2Forder%2Flist%3Fstatus%3DALL%26hideShare%3D1"_s),
          5))
    , m_serviceViewModel(
          std::make_shared<ZLVSubmoduleFunctionViewModel>(QString(), u"我的服务"_s, QString(), 5)) {
    m_userInfoFunctionViewModel->setMoreLabel(QString());
    m_submoduleFunctionViewModel->setMoreLabel(QString());
    m_orderViewModel->setMoreLabel(u"全部订单 >"_s);
    m_serviceViewModel->setMoreLabel(QString());
    // Runs last, because it fills the models made above through their pointers and already sends
    // the first history request.
    excuteInit();
}

ZLVMineIpadViewModel::~ZLVMineIpadViewModel() = default;

QString ZLVMineIpadViewModel::webPageRoute(const QString &encodedPath) {
    const QString base = ZlvServiceHosts::mallWebBase();
    const qsizetype scheme = base.indexOf(u"://"_s);
    const QString host = scheme < 0 ? base : base.mid(scheme + 3);
    return route(u"activity/web?webUrl=https%3A%2F%2F"_s + host + encodedPath);
}

// Assigns whole lists, so a repeated call replaces the items instead of adding to them.
void ZLVMineIpadViewModel::excuteInit() {
    auto &functions = m_submoduleFunctionViewModel->items();
    // The third field is a full route URI and the fourth a page name; each item here fills one and
    // leaves the other empty. "medal" and "zelvocoinstaskcenter" are names that ZELVOMineRoute
    // registers.
    functions = {
        {u"会员中心"_s, icon("mine_vip"), route(u"mine/vipCenter"_s), std::nullopt, 0},
        {u"徽章系统"_s, icon("mine_medal"), QString(), u"medal"_s, 0},
        {u"Zelvo币"_s, icon("mine_zelvocoins"), QString(), u"zelvocoinstaskcenter"_s, 0},
        {u"智能生活"_s, icon("mine_smart_life"), route(u"mine/smartlifepage"_s), std::nullopt, 0},
    };
    // The page address travels as a parameter inside another URI, so its own ?, = and & are
    // written %3F, %3D and %26. The status is inserted unencoded, which works for plain letters
    // such as WAITPAY.
    const auto order = [](const QString &status) -> QString {
        return u"%2Fpages%2Forder%2Flist%3Fstatus%3D"_s + status + u"%26hideShare%3D1"_s;
    };
    m_orderViewModel->items() = {
        {u"待付款"_s, icon("mine_pending_payment"), webPageRoute(order(u"WAITPAY"_s)), std::nullopt, 0},
        {u"待发货"_s, icon("mine_bedelivered"), webPageRoute(order(u"WAITDELIVER"_s)), std::nullopt, 0},
        {u"待收货"_s, icon("mine_pending_receipt"), webPageRoute(order(u"WAITTAKE"_s)), std::nullopt, 0},
        {u"评价"_s, icon("mine_evaluation"), webPageRoute(order(u"ISESTIMATE"_s)), std::nullopt, 0},
        {u"退款/售后"_s, icon("mine_refund"), webPageRoute(u"%2Fpages%2FafterSale%2Flist%3FhideShare%3D1"_s),
         std::nullopt, 0},
    };
    auto &services = m_serviceViewModel->items();
    services = {
        {u"我的足迹"_s, icon("mine_footprint"), route(u"mine/goodshistory"_s), std::nullopt, 0},
        {u"收货地址"_s, icon("mine_shipping_address"),
         webPageRoute(u"%2Fpages%2Faddress%2Flist%3FhideShare%3D1"_s), std::nullopt, 0},
        {u"优惠券"_s, icon("mine_coupon"),
         webPageRoute(u"%2Fpages%2Fcoupons%2Fcoupons-mine%3FhideShare%3D1"_s), std::nullopt, 0},
        {u"我的钱包"_s, icon("mine_my_purse"), route(u"mine/walletpage"_s), std::nullopt, 0},
        {u"我的课程"_s, icon("mine_my_courses"), route(u"user/orderList"_s), std::nullopt, 0},
        {u"我的收藏"_s, icon("mine_my_collection"), route(u"mine/collectpage"_s), std::nullopt, 0},
        {u"我的参与"_s, icon("mine_participation"), route(u"mine/partakepage"_s), std::nullopt, 0},
        {u"我的购买"_s, icon("mine_purchases"), route(u"mine/purchasepage"_s), std::nullopt, 0},
        {u"消息中心"_s, icon("mine_message_center"), route(u"mine/messagecenterpage"_s), std::nullopt, 0},
        {u"历史记录"_s, icon("mine_history_record"), route(u"mine/historypage"_s), std::nullopt, 0},
        {u"我的缓存"_s, icon("mine_cache"), route(u"mine/cachepage"_s), std::nullopt, 0},
        {u"意见反馈"_s, icon("mine_feedback"), route(u"mine/feedbackpage"_s), std::nullopt, 0},
        {u"设置"_s, icon("mine_setup"), route(u"mine/setting"_s), std::nullopt, 0},
        {u"结构入住"_s, icon("mine_mechanism"), route(u"art/orgJoin"_s), std::nullopt, 0},
    };
    // Has to come after the assignment above, which would wipe it out, and so ends up last in the
    // grid. Its target is the bare word "signout" without the route prefix, so code that handles
    // taps cannot expect the prefix on every item.
    if (ZlvPlatform::isDesktop())
        services.push_back({u"退出登录"_s, icon("mine_exit"), u"signout"_s, std::nullopt, 0});
    notifyListeners();
    updateFetchUserInfos();
}

// The counters come from memory and show at once; the history follows when its answer arrives.
void ZLVMineIpadViewModel::updateFetchUserInfos() {
    _bindUserInfoDatas(ZLVUserInfoViewModel::shareInstance());
    fetchWatchHistory();
}

void ZLVMineIpadViewModel::_bindUserInfoDatas(const ZLVUserInfoViewModel &session) {
    auto &counters = m_userInfoFunctionViewModel->items();
    // Emptied first, so that a session without a profile leaves no counters instead of the
    // previous numbers.
    counters.clear();
    if (const auto &profile = session.mesUserInfo()) {
        counters = {
            {u"粉丝"_s, QString(), route(u"mine/fanspage"_s), std::nullopt, profile->fansNumber},
            {u"关注"_s, QString(), route(u"mine/focuspage"_s), std::nullopt, profile->followNumber},
            {u"获赞"_s, QString(), route(u"mine/commentList"_s), std::nullopt, profile->getLisksNumber},
            {u"喜欢"_s, QString(), route(u"mine/likepage"_s), std::nullopt, profile->likesNumber},
        };
    }
    // A signed-out session never shows the previous user's history, even for a moment.
    if (!session.isSignedIn())
        m_historyViewModel.reset();
    notifyListeners();
}

void ZLVMineIpadViewModel::fetchWatchHistory() {
    // Makes the answers to earlier calls stale: with requests 2 and 3 out, only the answer to 3
    // still matches.
    const std::uint64_t request = ++m_historyRequest;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mkt/playHistory"_s, ZlvJson{{"pageNum", 1}, {"pageSize", 6}, {"recommendStatus", 1}}, this,
        [this, request](std::optional<ZLVResponse> response) {
            if (!response || request != m_historyRequest)
                return;
            const ZlvJson &body = response->envelopeBody();
            // A missing or oddly shaped answer returns before anything is changed, so the history
            // shown so far stays.
            if (!body.is_object() || !body.contains("videos") || !body["videos"].is_array())
                return;
            // Collected in a local list first, because one unreadable entry drops the whole
            // answer: if the fifth of six fails, the four already read are discarded and the old
            // history remains.
            std::vector<ZlvVideoHistoryModel> videos;
            for (const auto &element : body["videos"]) {
                auto video = ZlvVideoHistoryModel::fromJson(element);
                if (!video)
                    return;
                videos.push_back(std::move(*video));
            }
            // A readable answer with no videos is not a failure: it does clear the history, and
            // historyViewModel() becomes null.
            if (videos.empty()) {
                m_historyViewModel.reset();
            } else {
                // This is a new object, not an update of the old one, so a holder of the earlier
                // pointer must fetch it again after the notification.
                m_historyViewModel =
                    ZLVGlobalSectionTemplateProgrammeViewModel::buildWithHistoryModel(videos);
                m_historyViewModel->setTitle(u"观看历史"_s);
                m_historyViewModel->setMoreLabel(u"更多 "_s);
            }
            notifyListeners();
        });
}
