#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/channels/zlvcodecvalue.h"

#include <QString>

class ZlvStandardMethodCodec;

// The answer to one incoming method call. It answers exactly once: the first of success, error and
// notImplemented is sent, later ones are dropped, and a result released unanswered answers
// not-implemented so that the caller is never left waiting.
class ZlvMethodResult final {
public:
    ZlvMethodResult(ZlvBinaryReply reply, const ZlvStandardMethodCodec *codec);
    ~ZlvMethodResult();
    ZlvMethodResult(const ZlvMethodResult &) = delete;
    ZlvMethodResult &operator=(const ZlvMethodResult &) = delete;

    void success(const ZlvCodecValue &value = {});
    void error(const QString &code, const QString &message = {}, const ZlvCodecValue &details = {});
    void notImplemented();

private:
    // Sends the envelope unless the result has already answered (then warns and drops it).
    void answer(const QByteArray &envelope);

    ZlvBinaryReply m_reply;
    const ZlvStandardMethodCodec *m_codec;
    bool m_answered = false;
};
