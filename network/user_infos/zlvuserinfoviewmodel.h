#pragma once

#include "network/user_infos/zlvquerymesuserinfomodel.h"
#include "network/user_infos/zlvqueryvipinfomodel.h"
#include "network/user_infos/zlvuserinfomodel.h"
#include "platform/core/zlvchangenotifier.h"
#include "platform/core/zlvjson.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// Who is logged in: the session token every request carries, the child's name and avatar, the VIP
// flag and the user, VIP and login records behind them. Only the token is persisted
// ("userinfo-token" in the key-value store). Listeners (changed()) are notified after a user query
// that found no VIP membership, after a VIP query, after a login's token write and at the end of
// a sign-out (also the one that follows a refused token). Setters never notify.
class ZLVUserInfoViewModel final : public ZlvChangeNotifier {
    Q_OBJECT
public:
    // The session; creating it starts the start-up load of the stored token.
    [[nodiscard]] static ZLVUserInfoViewModel &shareInstance();
    // Test-only: drops the session; the next shareInstance() loads again.
    static void resetForTesting();
    // The avatar shown while nobody is signed in, on the image host.
    [[nodiscard]] static QString defaultUserIcon();
    // The key-value store key the token is kept under.
    static inline const QString kTokenKey = QStringLiteral("userinfo-token");

    ~ZLVUserInfoViewModel() override;

    [[nodiscard]] const std::optional<ZLVUserInfoModel> &userInfoModel() const { return m_userInfoModel; }
    [[nodiscard]] const std::optional<ZlvQueryMesUserInfoModel> &mesUserInfo() const { return m_mesUserInfo; }
    [[nodiscard]] const std::optional<ZlvQueryVipInfoModel> &vipInfo() const { return m_vipInfo; }
    [[nodiscard]] const std::optional<QString> &babyName() const { return m_babyName; }
    [[nodiscard]] const QString &userIcon() const { return m_userIcon; }
    [[nodiscard]] const std::optional<QString> &levIcon() const { return m_levIcon; }
    [[nodiscard]] const std::optional<QString> &userId() const { return m_userId; }
    [[nodiscard]] bool isVip() const { return m_isVip; }
    [[nodiscard]] const QString &vipExpireText() const { return m_vipExpireText; }
    [[nodiscard]] const QString &token() const { return m_token; }
    [[nodiscard]] bool isSignedIn() const { return !m_token.isEmpty(); }

    // Whether `token` may become the session token: it goes on the wire as a header value, so a
    // control character (CR, LF, NUL, ...) refuses it.
    [[nodiscard]] static bool acceptsToken(const QString &token);

    // The native bridge replaces the session through these; none of them notifies. A new token
    // is a new session: answers still on their way for the old one are dropped.
    void setUserId(const std::optional<QString> &userId) { m_userId = userId; }
    void setToken(const QString &token);
    void setIsVip(bool isVip) { m_isVip = isVip; }
    void setBabyName(const std::optional<QString> &babyName) { m_babyName = babyName; }
    void setUserIcon(const QString &userIcon) { m_userIcon = userIcon; }

    // Called at sign-out in the order added.
    void addSignOutCallback(std::function<void()> callback);
    [[nodiscard]] const std::vector<std::function<void()>> &signOutCallbacks() const {
        return m_signOutCallbacks;
    }

    // Starts the user query ("/mes/queryMesUserInfo"); a VIP member's VIP query follows. When the
    // service refuses the token (HTTP 401, {"result": 401}) the session signs out as
    // excuteExitAndUpdate does.
    void queryMesUserInfo();
    // For the family's actions that need the user (asking for the tab list again, choosing the
    // mine tab, its user row, opening a video): a session that holds a token but no profile record
    // because its last user query failed otherwise than by a refused token (the service was away,
    // slow, or answered nonsense) asks for the user again, once: never while a user query is on
    // its way. Returns whether the session is waiting for its user, asked now or earlier (the
    // caller then opens nothing on the user's behalf).
    bool queryMesUserInfoAfterFailure();
    // Starts the VIP query ("/mes/queryMesVipInfo").
    void queryMesVipInfo();
    // Binds the "body" of a successful login: copies its baby name, avatar and token, stores the
    // token, notifies once the write completed, then runs the user and VIP queries as at start-up
    // (not when the session has changed again meanwhile). A body that does not read as a login
    // record, or whose token is refused, changes nothing. Returns whether it was bound.
    bool bindUserInfoModel(const ZlvJson &body);
    // Signs out: every field back to its initial value, the stored token removed, then the sign-out
    // callbacks in order, the listeners, and `callback` last.
    void excuteExitAndUpdate(std::function<void()> callback);

private:
    ZLVUserInfoViewModel();
    void _loadStoredToken();
    void _clearFields();
    // The user query of this session: none asked (or answered with a profile), one on its way,
    // or the last one failed.
    enum class UserQuery { none, asking, failed };
    // A new session: the user and VIP answers and the token write of the previous one are stale.
    void _beginSession() {
        ++m_session;
        m_userQuery = UserQuery::none;
    }

    std::optional<ZLVUserInfoModel> m_userInfoModel;
    std::optional<ZlvQueryMesUserInfoModel> m_mesUserInfo;
    std::optional<ZlvQueryVipInfoModel> m_vipInfo;
    std::optional<QString> m_babyName;
    QString m_userIcon;
    std::optional<QString> m_levIcon;
    std::optional<QString> m_userId;
    bool m_isVip = false;
    QString m_vipExpireText;
    QString m_token;
    std::vector<std::function<void()>> m_signOutCallbacks;
    quint64 m_session = 0;
    UserQuery m_userQuery = UserQuery::none;
};
