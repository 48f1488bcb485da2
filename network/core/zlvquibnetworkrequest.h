#pragma once

#include "network/core/zlvpreparedrequest.h"
#include "network/core/zlvrequestfailure.h"
#include "network/core/zlvresponse.h"
#include "platform/core/zlvjson.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// Options of the path entry point. `headers` maps header names to JSON values (texts go as they
// are); a caller header named like one of the five standard headers is overwritten.
// `onFailure`, when set, learns why a request failed just before `done` gets nothing (under the
// same guard); it changes nothing of what `done` gets, the toast or the console lines.
struct ZLVRequestOptions {
    std::optional<ZlvJson> headers;
    bool showLoading = true;
    std::function<void(const ZLVRequestFailure &)> onFailure{};
};

// Every request of the program to the service. All entry points are asynchronous: `done` runs
// later on the UI loop with the response, or with nothing after a transport failure (the pipeline
// has then shown its toast). `done` is dropped when `context` is destroyed first; a null context
// means the callback is not guarded. The parameter map is read completely during the call.
class ZLVQuibNetWorkRequest final {
public:
    using Json = ZlvJson;
    using Callback = std::function<void(std::optional<ZLVResponse>)>;
    using FailureCallback = std::function<void(const ZLVRequestFailure &)>;

    ZLVQuibNetWorkRequest() = delete;

    // POST to the first API base followed by `path` (which begins with "/").
    static void POST_RequestForResponse(const QString &path, const std::optional<ZlvJson> &params,
                                        const QObject *context, Callback done,
                                        const ZLVRequestOptions &options = {});
    // GET of a full URL, loading indicator shown.
    static void GET_RequestWithFullPath(const QString &url, const std::optional<ZlvJson> &params,
                                        const QObject *context, Callback done,
                                        const std::optional<ZlvJson> &headers = std::nullopt);
    // POST of a full URL, loading indicator shown, no extra headers.
    static void POST_RequestWithFullPath(const QString &url, const ZlvJson &params, const QObject *context,
                                         Callback done);
    // PUT of a full URL, loading indicator shown, no extra headers.
    static void put(const QString &url, const ZlvJson &params, const QObject *context, Callback done);
    // GET of a complete URL (its query included) with the five standard headers and nothing else:
    // no body, no time-outs, no indicator, no toast. A failure reaches `done` as nothing.
    static void report(const QString &url, const QObject *context = nullptr, Callback done = {});

    // The program's one HTTP client, created at first use.
    [[nodiscard]] static QNetworkAccessManager &quib();

    // One signed request as the pipeline sends it: body, query, the caller's headers and the five
    // standard ones. No parameters give the body "null".
    [[nodiscard]] static ZLVPreparedRequest buildRequest(const QString &url,
                                                         const std::optional<ZlvJson> &headers,
                                                         const std::optional<ZlvJson> &params);
    // The header value that goes out as "sign" for these query parameters.
    [[nodiscard]] static QString signatureOf(const std::optional<ZlvJson> &params);

    // Test-only: shorter send and receive time-outs (10 s each otherwise).
    static void setTimeoutForTesting(std::optional<std::chrono::milliseconds> timeout);
    // Test-only: a fresh client and the default time-out.
    static void resetForTesting();

private:
    static void _Request(const QString &path, const std::optional<ZlvJson> &params,
                         const std::optional<ZlvJson> &headers, bool showLoading, const QObject *context,
                         Callback done, FailureCallback onFailure = {});
    static void _exuteRequestWithFullPath(const QString &url, const std::optional<ZlvJson> &headers,
                                          const QByteArray &method, const std::optional<ZlvJson> &params,
                                          bool showLoading, const QObject *context, Callback done,
                                          FailureCallback onFailure = {});
};
