/*
 * Loads the task centre in two stages: the constructor asks for the layout, and only its arrival
 * starts the requests for sign-in days, tasks and coin balance. Day and task lists are parsed as
 * background work by functions that touch no members; their results are then appended to the lists
 * here. A fully read week that contains today leads straight to a sign-in post, and its success
 * marks the day, runs the callback and asks for the balance again. Listeners are notified as each
 * part arrives, so a view has to cope with parts still empty.
 */
#include "account/mine/viewmodel/zlvzelvocoinstaskcenterviewmodel.h"

#include "account/mine/model/zlvzelvocoinssigninmodel.h"
#include "account/mine/viewmodel/zlvzelvocoinsrequests.h"
#include "network/core/zlvquibnetworkrequest.h"
#include "platform/core/zlvbackgroundwork.h"
#include "platform/core/zlvoverlayhub.h"
#include "platform/core/zlvservicehosts.h"
#include "platform/json/zlvjsonreader.h"
#include "platform/services/zlvclock.h"

#include <QDebug>
#include <QLocale>

#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
QString api2(const QString &path) {
    return ZlvServiceHosts::api2Base() + path;
}

// The date at the front of a "yyyy-MM-dd..." text; invalid when there is none.
QDate leadingDate(const QString &text) {
    // Only the first ten characters count, so a time after the date is ignored; a shorter text
    // does not match the format and gives an invalid date.
    return QDate::fromString(text.left(10), u"yyyy-MM-dd"_s);
}

// The tasks up to the first that does not read, and whether all did.
std::pair<std::vector<ZlvZelvoCoinsTaskListModel>, bool> readTasks(const ZlvJson &data) {
    std::vector<ZlvZelvoCoinsTaskListModel> tasks;
    tasks.reserve(data.size());
    for (const auto &element : data) {
        auto task = element.is_object() ? ZlvZelvoCoinsTaskListModel::fromJson(element) : std::nullopt;
        // Reading stops here instead of skipping the element: if the third of five fails, the
        // first two are returned with false.
        if (!task)
            return {std::move(tasks), false};
        tasks.push_back(std::move(*task));
    }
    return {std::move(tasks), true};
}
} // namespace

// Days are compared by local calendar date: today is the day whose date is today's, tomorrow the
// one whose English name is tomorrow's. The days up to the first that does not read are kept.
ZLVZelvoCoinsTaskCenterViewModel::SigninDays
ZLVZelvoCoinsTaskCenterViewModel::readSigninDays(const ZlvJson &data, const QDate &today) {
    SigninDays days;
    // The C locale gives English day names whatever the default locale is, which the comparison
    // with the server's weekday needs. Adding the day before asking for its number handles the
    // week's end: Sunday gives 1 (Monday), not 8.
    const QString tomorrow = QLocale::c().dayName(today.addDays(1).dayOfWeek());
    for (const auto &element : data) {
        const auto day = element.is_object() ? ZlvZelvoCoinsSigninModel::fromJson(element) : std::nullopt;
        // An early return leaves `whole` false, which tells the caller that the list was cut
        // short.
        if (!day)
            return days;
        const QDate date = leadingDate(day->date);
        if (!date.isValid())
            return days;
        // Negative for days gone by: yesterday gives -1, today 0, tomorrow 1. The sign alone picks
        // the text, colour and font size below, so a reward of 5 shows "+5" today and "未签" once
        // the day has passed.
        const qint64 diff = today.daysTo(date);
        qInfo().noquote() << day->date + u"与今天的diff为："_s + QString::number(diff);
        const bool past = diff < 0;
        days.items.push_back(ZlvZelvoCoinsSigninItem{
            day->rewardCoinAmount,
            weekdayName(day->weekday),
            day->isCompleted,
            day->weekday == tomorrow,
            past ? u"未签"_s : u"+"_s + QString::number(day->rewardCoinAmount),
            past ? QColor(0xB0, 0x9B, 0x8B) : QColor(0xCA, 0x64, 0x32),
            past ? 12.0 : 11.0,
            day->date,
        });
        // The first entry dated today wins if there are several. The text is kept as received,
        // because the sign-in posts it and later finds the item by comparing it.
        if (diff == 0 && !days.todayDate)
            days.todayDate = day->date;
    }
    // Reached only when every element was read; an empty array counts as whole too, with no day to
    // sign in.
    days.whole = true;
    return days;
}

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
    // The match is exact and case-sensitive: "Monday" is translated, while "monday" or "Mon" falls
    // through.
    for (const auto &[english, chinese] : kNames)
        if (weekday == QLatin1StringView(english))
            return chinese;
    return weekday;
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsTaskcenterbg() {
    // The answers append to both lists, so they have to start empty here.
    m_signinItems.clear();
    m_taskList.clear();
    ZLVZelvoCoinsRequests::layout(u"taskcenter"_s, this, [this](ZlvZelvoCoinsbgModel layout) {
        m_layoutModel = std::move(layout);
        // The positions are fixed by the page: block 0 holds the detail and exchange cards, block
        // 1 the banner, block 2 the bottom button. A button whose card is absent stays empty and
        // does not affect the others.
        m_detailButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 0);
        m_exchangeButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 0, 1);
        m_bannerButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 1, 0);
        m_bottomButton = ZLVZelvoCoinsLayoutButtonItem::fromLayout(*m_layoutModel, 2, 0);
        notifyListeners();
        // These run only after a layout was read; if the layout request fails, no days, tasks or
        // balance are asked for.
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
                                                           buildSigninItems(std::move(response->data));
                                                   });
}

void ZLVZelvoCoinsTaskCenterViewModel::buildSigninItems(ZlvJson data) {
    if (!data.is_array())
        return;
    // A list of very many days is read off the UI loop; today is the page's.
    ZlvBackgroundWork::run(
        this,
        [data = std::move(data), today = ZlvClock::now().toLocalTime().date()] {
            // Works on the captured data and date alone, so the day is fixed when the work is
            // queued, even if midnight passes before it runs.
            return readSigninDays(data, today);
        },
        [this](SigninDays days) {
            // The items go in before the sign-in is sent, since its answer looks for the signed
            // day among them.
            m_signinItems.insert(m_signinItems.end(), std::make_move_iterator(days.items.begin()),
                                 std::make_move_iterator(days.items.end()));
            // A list cut short is stored, but it triggers neither a sign-in nor a notification.
            if (!days.whole)
                return;
            if (days.todayDate)
                excuteSignin(*days.todayDate);
            notifyListeners();
        });
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsList() {
    ZLVQuibNetWorkRequest::GET_RequestWithFullPath(
        api2(u"/api/v1/task/center"_s), std::nullopt, this, [this](std::optional<ZLVResponse> response) {
            if (!response || !response->data.is_array())
                return;
            // The records of a long list are made off the UI loop.
            ZlvBackgroundWork::run(
                this, [data = std::move(response->data)] { return readTasks(data); },
                [this](std::pair<std::vector<ZlvZelvoCoinsTaskListModel>, bool> tasks) {
                    m_taskList.insert(m_taskList.end(), std::make_move_iterator(tasks.first.begin()),
                                      std::make_move_iterator(tasks.first.end()));
                    // As with the days, a partly read list is kept without telling the listeners.
                    if (tasks.second)
                        notifyListeners();
                });
        });
}

void ZLVZelvoCoinsTaskCenterViewModel::_zelvoCoinsDataRequest() {
    // The count asked after a sign-in may come back before the one asked with the page: an
    // answer older than the one shown is dropped.
    const std::uint64_t request = ++m_coinCountAsked;
    ZLVZelvoCoinsRequests::coinCount(this, [this, request](ZlvZelvoCoinsCountModel count) {
        // Say the page asks as 1 and the sign-in as 2: if 2 is answered first, shown becomes 2 and
        // the late 1 is dropped. In the usual order both are taken, one after the other.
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
            // A body that is no object or lacks "result" is replaced by a null value, so the key
            // is looked up only where it exists.
            const ZlvJson result = response->data.is_object() && response->data.contains("result")
                                       ? response->data["result"]
                                       : ZlvJson();
            const QString text = ZlvJsonReader::textFormOf(result);
            qInfo().noquote() << u"signInResult："_s + text;
            if (text == u"200"_s) {
                // Compares the date text itself, not a parsed date, so `date` has to be spelled
                // exactly as the server sent it for the day to be marked.
                for (auto &item : m_signinItems)
                    if (item.date == date)
                        item.isCompleted = true;
                if (m_onSigninSuccess)
                    m_onSigninSuccess();
                // This request gets a higher number than the one sent with the page, so its
                // balance cannot be overwritten by that older answer.
                _zelvoCoinsDataRequest();
            } else if (text == u"202"_s) {
                // The day was already signed in: nothing is marked and the balance is not asked
                // for again.
                ZlvOverlayHub::toast(u"已经签过了"_s);
            } else {
                ZlvOverlayHub::info(u"仅支持当日签到"_s);
            }
        });
}
