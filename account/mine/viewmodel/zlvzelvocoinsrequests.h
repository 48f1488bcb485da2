#pragma once

#include "account/mine/model/zlvzelvocoinsbgmodel.h"
#include "account/mine/model/zlvzelvocoinscountmodel.h"

#include <QObject>
#include <QString>
#include <functional>

// The two requests both coins pages send on the second API base. `done` runs only with a record
// that could be read; a failed request or an unreadable answer ends there. `done` is dropped when
// `context` goes first.
class ZLVZelvoCoinsRequests final {
public:
    ZLVZelvoCoinsRequests() = delete;

    // GET "/api/v1/layout/pages/<page>".
    static void layout(const QString &page, const QObject *context,
                       std::function<void(ZlvZelvoCoinsbgModel)> done);
    // GET "/api/v1/coin" for the coin "ZelvoCoin".
    static void coinCount(const QObject *context, std::function<void(ZlvZelvoCoinsCountModel)> done);
};
