/*
 * Holds a decoded answer, where `kind` tells which of the other fields carry meaning.
 */
#pragma once

#include "platform/channels/zlvcodecvalue.h"

#include <QString>

// The caller's view of a method call's answer.
struct ZlvMethodResponse {
    enum class Kind { success, error, notImplemented };

    // decodeEnvelope() relies on this default: for an empty reply it returns the response
    // untouched.
    Kind kind = Kind::notImplemented;
    ZlvCodecValue value; // success
    QString errorCode;   // error
    QString errorMessage;
    ZlvCodecValue errorDetails;

    [[nodiscard]] bool isSuccess() const { return kind == Kind::success; }
    [[nodiscard]] bool isError() const { return kind == Kind::error; }
    [[nodiscard]] bool isNotImplemented() const { return kind == Kind::notImplemented; }
};
