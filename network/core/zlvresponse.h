#pragma once

#include "platform/core/zlvjson.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A successful answer as the pipeline hands it to callers. Callers read `data`: the body decoded
// from JSON when the server declared a JSON content type, otherwise the body text as a JSON string.
struct ZLVResponse {
    int statusCode = 0;
    ZlvJson data;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // Set on an answer the pipeline read on its worker: taking its value apart takes nearly as long
    // as reading it did, so a response that goes hands its value back there to be freed.
    bool freedOnWorker = false;

    ZLVResponse() = default;
    ZLVResponse(const ZLVResponse &) = default;
    ZLVResponse(ZLVResponse &&) noexcept = default;
    ZLVResponse &operator=(const ZLVResponse &) = default;
    ZLVResponse &operator=(ZLVResponse &&) noexcept = default;
    ~ZLVResponse();

    // The body as text, for the few console lines that print an answer.
    [[nodiscard]] QString text() const { return QString::fromUtf8(body); }
    // The envelope's "body" member when `data` is an object holding one; null otherwise.
    [[nodiscard]] const ZlvJson &envelopeBody() const { return envelopeBodyOf(data); }
    // The same of an answer's value taken out of its response (to be read elsewhere).
    [[nodiscard]] static const ZlvJson &envelopeBodyOf(const ZlvJson &value) {
        static const ZlvJson none;
        if (!value.is_object())
            return none;
        const auto it = value.find("body");
        return it == value.end() ? none : *it;
    }
};
