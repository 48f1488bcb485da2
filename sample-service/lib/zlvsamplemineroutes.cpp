/*
 * Serves the user's watch history, coin balance, coin records and daily sign-in. The data files
 * give the starting values, and what a sign-in changes lives in the service's state under three
 * keys. signIn is the one place that adds a date, a reward and a record; the week, balance and
 * detail answers read the same keys, so they show it at the next request.
 */
#include "sample-service/lib/zlvsamplemineroutes.h"

#include "sample-service/lib/zlvsampleservice.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;
using Json = ZlvJson;

namespace {
// An array of "yyyy-MM-dd" texts, one for each day signed in.
constexpr const char *kSignedKey = "coinsSignedIn";
constexpr const char *kBalanceKey = "coinsBalance";
// Records made by sign-ins, newest first, kept apart from those in the data file.
constexpr const char *kEarnedKey = "coinsEarned";

// The reward of each weekday, Monday first: the week ends with the largest.
constexpr int kWeekRewards[7] = {5, 5, 10, 10, 15, 15, 30};

// Sign-in dates are compared as text, so stored, posted and current dates must all have this form.
QString isoDate(const QDate &date) {
    return date.toString(u"yyyy-MM-dd"_s);
}

// Tests pin the service's day with state()["today"] ("yyyy-MM-dd"), as they pin the client's clock.
QDate today(ZlvSampleService &service) {
    const Json &state = service.state();
    const auto pinned = state.find("today");
    if (pinned != state.end() && pinned->is_string()) {
        const QDate date = QDate::fromString(QString::fromStdString(pinned->get<std::string>()), Qt::ISODate);
        // A pinned text that is no valid date is ignored, and the system's local date is used.
        if (date.isValid())
            return date;
    }
    return QDate::currentDate();
}

// Creates the entry, or replaces a value of another type, so callers can iterate or append at
// once. The reference points into the state, and changes through it last.
Json &listIn(Json &state, const char *key) {
    Json &value = state[key];
    if (!value.is_array())
        value = Json::array();
    return value;
}

// The first call copies the data file's amount into the state. From then on the state counts, even
// when it holds 0.
std::int64_t balance(ZlvSampleService &service) {
    Json &value = service.state()[kBalanceKey];
    if (!value.is_number_integer())
        value = service.data(u"mine-coins"_s).value("amount", std::int64_t(0));
    return value.get<std::int64_t>();
}

bool signedIn(ZlvSampleService &service, const QString &date) {
    for (const auto &entry : listIn(service.state(), kSignedKey))
        if (entry == date.toStdString())
            return true;
    return false;
}

// The date of a sign-in POST: the JSON body's "date", else the query's.
QString postedDate(const ZlvSampleRequest &request) {
    // A "date" in the body that is not a string is passed over for the query. If neither has one,
    // the result is empty and signIn refuses it.
    if (request.json.is_object() && request.json.contains("date") && request.json["date"].is_string())
        return QString::fromStdString(request.json["date"].get<std::string>());
    return request.queryValue(u"date"_s);
}

Json weekDays(ZlvSampleService &service) {
    const QDate now = today(service);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. A Wednesday goes back two days and a
    // Sunday six, so Sunday closes the week.
    const QDate monday = now.addDays(1 - now.dayOfWeek());
    Json days = Json::array();
    for (int i = 0; i < 7; ++i) {
        const QDate day = monday.addDays(i);
        // The C locale keeps the weekday names English whatever the system's language.
        days.push_back(Json{{"rewardCoinAmount", kWeekRewards[i]},
                            {"weekday", QLocale::c().dayName(day.dayOfWeek()).toStdString()},
                            {"isCompleted", signedIn(service, isoDate(day))},
                            {"date", isoDate(day).toStdString()}});
    }
    return days;
}

// Both refusals come before the first write, so a rejected sign-in changes nothing and a repeated
// one pays no second reward.
Json signIn(ZlvSampleService &service, const QString &date) {
    const QDate day = today(service);
    if (date != isoDate(day))
        return Json{{"result", ZlvSampleMineRoutes::kNotToday}};
    if (signedIn(service, date))
        return Json{{"result", ZlvSampleMineRoutes::kAlreadySignedIn}};
    // The weekday minus 1 gives index 0 to 6. On a Wednesday the reward is 10, so a balance of 100
    // becomes 110.
    const int reward = kWeekRewards[day.dayOfWeek() - 1];
    listIn(service.state(), kSignedKey).push_back(date.toStdString());
    const std::int64_t after = balance(service) + reward;
    service.state()[kBalanceKey] = after;
    Json &earned = listIn(service.state(), kEarnedKey);
    // Inserted at the front to keep the newest first. Its "balance" is the amount after the
    // reward.
    earned.insert(
        earned.begin(),
        Json{{"balance", after},
             {"description", "每日签到"},
             {"lastUpdatedAt", QDateTime::currentMSecsSinceEpoch()},
             {"variate", reward},
             {"date", QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s).toStdString()}});
    return Json{{"result", "200"}};
}

bool isExpense(const Json &record) {
    // The record must have a "variate", since [] on a const object does not create one. Numbers
    // and texts both occur: -5 and "-5" are expenses, while 0 and "+5" are not.
    const Json &variate = record["variate"];
    if (variate.is_number())
        return variate.get<double>() < 0;
    return variate.is_string() && variate.get<std::string>().starts_with('-');
}

Json records(ZlvSampleService &service, const QString &variation) {
    // A copy, so appending the data file's records below does not add them to the state at every
    // request.
    Json all = listIn(service.state(), kEarnedKey);
    const Json coins = service.data(u"mine-coins"_s);
    for (const auto &record : coins["records"])
        all.push_back(record);
    if (variation.isEmpty())
        return all;
    Json chosen = Json::array();
    // "expense" picks the negative records; any other non-empty variation picks the rest.
    for (const auto &record : all)
        if (isExpense(record) == (variation == u"expense"_s))
            chosen.push_back(record);
    return chosen;
}
} // namespace

void ZlvSampleMineRoutes::registerOn(ZlvSampleService &service) {
    // The watch history follows the token the request carries: signed out there is none to show.
    service.addFirstBaseRoute(u"/mkt/playHistory"_s, [&service](const ZlvSampleRequest &request) {
        Json body = service.data(u"mine-play-history"_s);
        // Count and list are emptied together so that they agree.
        if (!service.knowsToken(request.header(u"token"_s))) {
            body["total"] = 0;
            body["videos"] = Json::array();
        }
        return body;
    });
    for (const char *page : {"taskcenter", "coindetail"}) {
        // The page pointer is captured by value because the loop variable is gone when a request
        // arrives; the literals it points to last as long as the program.
        service.addPlainRoute(u"GET"_s, u"/api/v1/layout/pages/"_s + QLatin1StringView(page),
                              [&service, page](const ZlvSampleRequest &) {
                                  return ZlvSampleReply::json(service.data(u"mine-coins-layouts"_s)[page]);
                              });
    }
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/task/signin"_s,
        [&service](const ZlvSampleRequest &) { return ZlvSampleReply::json(weekDays(service)); }, true);
    service.addPlainRoute(
        u"POST"_s, u"/api/v1/task/signin"_s,
        [&service](const ZlvSampleRequest &request) {
            // A refusal goes out through the same reply call, so the client has to read "result"
            // to tell it from success.
            return ZlvSampleReply::json(signIn(service, postedDate(request)));
        },
        true);
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/task/center"_s,
        [&service](const ZlvSampleRequest &) {
            return ZlvSampleReply::json(service.data(u"mine-coins-tasks"_s));
        },
        true);
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/coin"_s,
        [&service](const ZlvSampleRequest &) {
            Json count = service.data(u"mine-coins"_s);
            // The records have their own endpoint, and the file's amount gives way to the running
            // balance.
            count.erase("records");
            count["amount"] = balance(service);
            return ZlvSampleReply::json(count);
        },
        true);
    service.addPlainRoute(
        u"GET"_s, u"/api/v1/coin/detail"_s,
        [&service](const ZlvSampleRequest &request) {
            return ZlvSampleReply::json(records(service, request.queryValue(u"variation"_s)));
        },
        true);
}
