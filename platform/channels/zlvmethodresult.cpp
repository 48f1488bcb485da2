/*
 * Turns the outcome of a call into envelope bytes and hands them to the reply function, with every
 * path, the destructor included, going through answer(). Not-implemented is the empty byte array,
 * which has no envelope.
 */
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
    answer(m_codec->encodeSuccessEnvelope(value));
}

void ZlvMethodResult::error(const QString &code, const QString &message, const ZlvCodecValue &details) {
    answer(m_codec->encodeErrorEnvelope(code, message, details));
}

void ZlvMethodResult::notImplemented() {
    answer(QByteArray());
}

void ZlvMethodResult::answer(const QByteArray &envelope) {
    if (m_answered) {
        qWarning() << "A method result was answered twice; the second answer is dropped.";
        return;
    }
    // Set before the reply runs, so an answer attempted from inside it is dropped.
    m_answered = true;
    if (m_reply)
        m_reply(envelope);
}
