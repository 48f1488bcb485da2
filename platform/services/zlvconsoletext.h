#pragma once

#include "platform/core/zlvjson.h"

#include <QString>

// What a console line may show of a route URI, a channel call or a web address: the values of
// the query keys "token", "password" and "smsCode" read "<hidden>", also inside an address that
// travels, encoded, as the value of another query key ("webUrl=").
class ZlvConsoleText final {
public:
    [[nodiscard]] static QString address(const QString &text);
    // Where a web address leads (scheme, host, port and path), without its user info, query and
    // fragment: a signed address carries its keys there.
    [[nodiscard]] static QString location(const QString &address);
    // A map or list of arguments: values under those keys hidden, texts shown as address() shows
    // them.
    [[nodiscard]] static ZlvJson arguments(const ZlvJson &value);
};
