#include "network/user_infos/zlvuserinfoviewmodel.h"

#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/services/zlvheadervalue.h"
#include "platform/services/zlvkeyvaluestore.h"

#include <QtDebug>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
ZLVUserInfoViewModel *g_session = nullptr;

// The envelope's "body" when it is an object.
const ZlvJson *envelopeBody(const std::optional<ZLVResponse> &response) {
    if (!response)
        return nullptr;
    const ZlvJson &body = response->envelopeBody();
    return body.is_object() ? &body : nullptr;
}
} // namespace

ZLVUserInfoViewModel &ZLVUserInfoViewModel::shareInstance() {
    if (!g_session)
        g_session = new ZLVUserInfoViewModel();
    return *g_session;
}

void ZLVUserInfoViewModel::resetForTesting() {
    delete g_session;
    g_session = nullptr;
}

QString ZLVUserInfoViewModel::defaultUserIcon() {
    return ZlvServiceHosts::imageBase() + u"/img/default-avatar.png"_s;
}

ZLVUserInfoViewModel::ZLVUserInfoViewModel() {
    _clearFields();
    _loadStoredToken();
}

ZLVUserInfoViewModel::~ZLVUserInfoViewModel() = default;

void ZLVUserInfoViewModel::_clearFields() {
    m_userInfoModel.reset();
    m_mesUserInfo.reset();
    m_vipInfo.reset();
    m_babyName.reset();
    m_userIcon = defaultUserIcon();
    m_levIcon.reset();
    m_userId.reset();
    m_isVip = false;
    m_vipExpireText.clear();
    m_token.clear();
}

bool ZLVUserInfoViewModel::acceptsToken(const QString &token) {
    return ZlvHeaderValue::isSafe(token);
}

void ZLVUserInfoViewModel::setToken(const QString &token) {
    _beginSession();
    m_token = token;
}

void ZLVUserInfoViewModel::_loadStoredToken() {
    ZlvKeyValueStore::instance().get(kTokenKey, this, [this](const ZlvStoreResult &result) {
        // A store that cannot be read leaves the program signed out; so does a stored text that
        // cannot go on the wire as a header.
        const bool stored = result.ok && result.value;
        const bool usable = stored && acceptsToken(*result.value);
        if (usable)
            m_token = *result.value;
        qInfo().noquote() << u"取到token："_s;
        if (stored && !usable)
            qInfo().noquote() << u"存储的token含控制字符，未使用"_s;
        if (!m_token.isEmpty())
            queryMesUserInfo();
    });
}

void ZLVUserInfoViewModel::addSignOutCallback(std::function<void()> callback) {
    m_signOutCallbacks.push_back(std::move(callback));
}

void ZLVUserInfoViewModel::queryMesUserInfo() {
    ZLVRequestOptions options;
    options.headers = ZlvJson::object();
    // A token the service no longer accepts (expired, or ended elsewhere) is no session: kept, it
    // would send every login entry to the download guide while every page shows the user signed
    // out. Any other failure keeps the session for the next start.
    options.onFailure = [this, session = m_session](const ZLVRequestFailure &failure) {
        if (session != m_session || !failure.rejectsToken() || m_token.isEmpty())
            return;
        qInfo().noquote() << u"登录已失效，退出登录"_s;
        excuteExitAndUpdate({});
    };
    m_userQuery = UserQuery::asking;
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mes/queryMesUserInfo"_s, std::nullopt, this,
        [this, session = m_session](std::optional<ZLVResponse> response) {
            // The answer belongs to the session it was asked for: after a sign-out or another
            // login it changes nothing.
            if (session != m_session)
                return;
            const Json *body = envelopeBody(response);
            auto profile = body ? ZlvQueryMesUserInfoModel::fromJson(*body) : std::nullopt;
            if (!profile) {
                m_userQuery = UserQuery::failed;
                return;
            }
            m_userQuery = UserQuery::none;
            m_isVip = profile->isVip >= 1;
            m_babyName = profile->babyName;
            m_userIcon = profile->userIcon;
            m_levIcon = profile->levIcon;
            m_mesUserInfo = std::move(profile);
            if (m_isVip)
                queryMesVipInfo();
            else
                notifyListeners();
        },
        options);
}

bool ZLVUserInfoViewModel::queryMesUserInfoAfterFailure() {
    if (m_token.isEmpty() || m_mesUserInfo || m_userQuery == UserQuery::none)
        return false;
    if (m_userQuery == UserQuery::failed) {
        qInfo().noquote() << u"重新获取用户信息"_s;
        queryMesUserInfo();
    }
    return true;
}

void ZLVUserInfoViewModel::queryMesVipInfo() {
    ZLVRequestOptions options;
    options.headers = ZlvJson{{"token", m_token.toStdString()}};
    ZLVQuibNetWorkRequest::POST_RequestForResponse(
        u"/mes/queryMesVipInfo"_s, std::nullopt, this,
        [this, session = m_session](std::optional<ZLVResponse> response) {
            if (session != m_session)
                return;
            if (response)
                qInfo().noquote() << u"打印一下 vip 信息："_s + response->text();
            const ZlvJson *body = envelopeBody(response);
            if (!body)
                return;
            auto vip = ZlvQueryVipInfoModel::fromJson(*body);
            if (!vip)
                return;
            // The date as the record holds it: a UTC expiry shows its UTC day.
            m_vipExpireText =
                u"您的会员有效期至\n"_s + vip->expireTime.dateTime.date().toString(u"yyyy-MM-dd"_s);
            m_vipInfo = std::move(vip);
            qInfo().noquote() << u"打印一下 vipExpireTime 信息："_s + m_vipExpireText;
            notifyListeners();
        },
        options);
}

bool ZLVUserInfoViewModel::bindUserInfoModel(const ZlvJson &body) {
    auto login = ZLVUserInfoModel::fromJson(body);
    if (!login)
        return false;
    if (!acceptsToken(login->token)) {
        qInfo().noquote() << u"登录token含控制字符，未使用"_s;
        return false;
    }
    _beginSession();
    // Nothing of the previous user's profile or membership outlives a new login (the profile
    // query below brings the new user's); the id is the bridge's alone.
    m_mesUserInfo.reset();
    m_vipInfo.reset();
    m_levIcon.reset();
    m_isVip = false;
    m_vipExpireText.clear();
    m_babyName = login->babyName;
    m_userIcon = login->userIcon;
    m_token = login->token;
    m_userInfoModel = std::move(login);
    // The record holds storage credentials: it is never printed.
    qInfo().noquote() << u"登录成功！"_s;
    auto written = [this, session = m_session](const ZlvStoreResult &) {
        // Signed out, or logged in again, before the write completed: this login is over.
        if (session != m_session)
            return;
        notifyListeners();
        // A member who logs in gets the profile and VIP state at once, not after a restart.
        queryMesUserInfo();
    };
    ZlvKeyValueStore::instance().set(kTokenKey, m_token, this, std::move(written));
    return true;
}

void ZLVUserInfoViewModel::excuteExitAndUpdate(std::function<void()> callback) {
    _beginSession();
    _clearFields();
    ZlvKeyValueStore::instance().remove(kTokenKey, this,
                                        [this, callback = std::move(callback)](const ZlvStoreResult &) {
                                            // A callback may register another one; run the list as it was.
                                            const auto callbacks = m_signOutCallbacks;
                                            for (const auto &signOut : callbacks) {
                                                if (signOut)
                                                    signOut();
                                            }
                                            notifyListeners();
                                            if (callback)
                                                callback();
                                        });
}
