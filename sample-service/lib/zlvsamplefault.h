#pragma once

#include <QByteArray>

// A fault a test puts on one endpoint. Fields combine: the answer waits stallMs first (or, held,
// until the test releases it), then is `status` with `body` when status is set, garbage when
// asked, otherwise the endpoint's own answer (made when the request arrives).
struct ZlvSampleFault {
    int status = 0;           // HTTP status to answer with; 0 keeps the endpoint's own answer
    QByteArray body{};        // body sent with `status` (JSON content type when it reads as JSON)
    int stallMs = 0;          // delay before answering, e.g. past the client's time-out
    bool garbage = false;     // a 200 whose "JSON" body does not parse
    bool hold = false;        // kept back until ZlvSampleService::releaseHeld; no clock involved
    QByteArray contentType{}; // the body's type, when it is not to be found by reading the body
};
