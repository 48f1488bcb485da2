#include "platform/channels/zlvmethodresult.h"

#include "platform/channels/zlvstandardmethodcodec.h"

#include <QDebug>

ZlvMethodResult::ZlvMethodResult(ZlvBinaryReply reply, const ZlvStandardMethodCodec *codec)
    : m_reply(std::move(reply))
    , m_codec(codec) {}

ZlvMethodResult::~ZlvMethodResult() {
    if (!m_answered)
        answer(QByteArray());
}

void ZlvMethodResult::success(const ZlvCodecValue &value) {
    if (!m_answered)
        answer(m_codec->encodeSuccessEnvelope(value));
    else
        qWarning() << "A method result was answered twice; the second answer is dropped.";
}

void ZlvMethodResult::error(const QString &code, const QString &message, const ZlvCodecValue &details) {
    if (!m_answered)
        answer(m_codec->encodeErrorEnvelope(code, message, details));
    else
        qWarning() << "A method result was answered twice; the second answer is dropped.";
}

void ZlvMethodResult::notImplemented() {
    if (!m_answered)
        answer(QByteArray());
    else
        qWarning() << "A method result was answered twice; the second answer is dropped.";
}

void ZlvMethodResult::answer(const QByteArray &envelope) {
    m_answered = true;
    if (m_reply)
        m_reply(envelope);
}
