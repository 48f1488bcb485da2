#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"

#include "account/mine/model/zlvzelvocoinssigninmodel.h"
#include "account/mine/viewmodel/zlvzelvocoinsrequests.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvclock.h"

#include <QDebug>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
QString api2(const QString &path) {
    return ZlvServiceHosts::api2Base() + path;
}

// The date at the front of a "yyyy-MM-dd..." text; invalid when there is none.
QDate leadingDate(const QString &text) {
    return QDate::fromString(text.left(10), u"yyyy-MM-dd"_s);
}
} // namespace

ZLVZelvoCoinsTaskCenterViewModel::ZLVZelvoCoinsTaskCenterViewModel(std::function<void()> onSigninSuccess,
                                                                   QObject *parent)
    : ZlvChangeNotifier(parent)
    , m_onSigninSuccess(std::move(onSigninSuccess)) {
    _zelvoCoinsTaskcenterbg();
}

QString ZLVZelvoCoinsTaskCenterViewModel::weekdayName(const QString &weekday) {
    static const std::pair<const char *, QString> kNames[] = {
        {"Monday", u"星期一"_s},   {"Tuesday", u"星期二"_s}, {"Wednesday", u"星期三"_s},
        {"Thursday", u"星期四"_s}, {"Friday", u"星期五"_s},  {"Saturday", u"星期六"_s},
        {"Sunday", u"星期日"_s},
    };
    for (const auto &[english, chinese] : kNames)
        if (weekday == QLatin1StringView(english))
            return chinese;
    return weekday;
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsTaskcenterbg() {
    m_signinItems.clear();
    m_taskList.clear();
    ZLVZelvoCoinsRequests::layout(u"taskcenter"_s, this, [this](ZlvZelvoCoinsbgModel layout) {
        m_layoutModel = std::move(layout);
        m_detailButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 0);
        m_exchangeButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 1);
        m_bannerButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 1, 0);
        m_bottomButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 2, 0);
        notifyListeners();
        _zelvoCoinsSigninList();
        _zelvoCoinsList();
        _zelvoCoinsDataRequest();
    });
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsSigninList() {
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(api2(u"/api/v1/task/signin"_s),
                                                   ZlvJson{{"period", "thisWeek"}}, this,
                                                   [this](std::optional<ZLVResponse> response) {
                                                       if (response)
                                                           buildSigninItems(response->data);
                                                   });
}

// Days are compared by local calendar date: today is the day whose date is today's, tomorrow the
// one whose English name is tomorrow's.
void ZLVZelvoCoinsTaskCenterViewModel::buildSigninItems(const ZlvJson &data) {
    if (!data.is_array())
        return;
    const QDate today = ZlvClock::now().toLocalTime().date();
    const QString tomorrow = QLocale::c().dayName(today.addDays(1).dayOfWeek());
    std::optional<QString> todayDate;
    for (const auto &element : data) {
        const auto day = element.is_object() ? ZlvZelvoCoinsSigninModel::fromJson(element) : std::nullopt;
        if (!day)
            return;
        const QDate date = leadingDate(day->date);
        if (!date.isValid())
            return;
        const qint64 diff = today.daysTo(date);
        qInfo().noquote() << day->date + u"与今天的diff为："_s + QString::number(diff);
        const bool past = diff < 0;
        m_signinItems.push_back(ZlvZelvoCoinsSigninItem{
            day->rewardCoinAmount,
            weekdayName(day->weekday),
            day->isCompleted,
            day->weekday == tomorrow,
            past ? u"未签"_s : u"+"_s + QString::number(day->rewardCoinAmount),
            past ? QColor(0xB0, 0x9B, 0x8B) : QColor(0xCA, 0x64, 0x32),
            past ? 12.0 : 11.0,
            day->date,
        });
        if (diff == 0 && !todayDate)
            todayDate = day->date;
    }
    if (todayDate)
        excuteSignin(*todayDate);
    notifyListeners();
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsList() {
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        api2(u"/api/v1/task/center"_s), std::nullopt, this, [this](std::optional<ZLVResponse> response) {
            if (!response || !response->data.is_array())
                return;
            for (const auto &element : response->data) {
                auto task =
                    element.is_object() ? ZlvZelvoCoinsTaskListModel::fromJson(element) : std::nullopt;
                if (!task)
                    return;
                m_taskList.push_back(std::move(*task));
            }
            notifyListeners();
        });
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsDataRequest() {
    // The count asked after a sign-in may come back before the one asked with the page: an
    // answer older than the one shown is dropped.
    const std::uint64_t request = ++m_coinCountAsked;
    ZLVZelvoCoinsRequests::coinCount(this, [this, request](ZlvZelvoCoinsCountModel count) {
        if (request < m_coinCountShown)
            return;
        m_coinCountShown = request;
        m_coinCount = std::move(count);
        notifyListeners();
    });
}

void ZLVZelvoCoinsTaskCenterViewModel::excuteSignin(const QString &date) {
    ZLVQuibNetWorkRequest::POST_RequestWithFullPath(
        api2(u"/api/v1/task/signin"_s), ZlvJson{{"date", date.toStdString()}}, this,
        [this, date](std::optional<ZLVResponse> response) {
            if (!response)
                return;
            const ZlvJson result = response->data.is_object() && response->data.contains("result")
                                       ? response->data["result"]
                                       : ZlvJson();
            const QString text = ZlvJsonReader::textFormOf(result);
            qInfo().noquote() << u"signInResult："_s + text;
            if (text == u"200"_s) {
                for (auto &item : m_signinItems)
                    if (item.date == date)
                        item.isCompleted = true;
                if (m_onSigninSuccess)
                    m_onSigninSuccess();
                _zelvoCoinsDataRequest();
            } else if (text == u"202"_s) {
                ZlvOverlayHub::toast(u"已经签过了"_s);
            } else {
                ZlvOverlayHub::info(u"仅支持当日签到"_s);
            }
        });
}
