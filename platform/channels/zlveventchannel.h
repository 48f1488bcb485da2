#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/channels/zlveventsubscription.h"
#include "platform/channels/zlvstandardmethodcodec.h"
#include "platform/channels/zlvstreamhandler.h"

#include <QString>

#include <memory>

// A named event channel. The native side sets a stream handler that answers "listen" and "cancel";
// the listening side subscribes with receiveBroadcastStream. Events travel as success envelopes,
// error events as error envelopes, the end of the stream as the empty message.
class ZlvEventChannel final {
public:
    ZlvEventChannel(ZlvBinaryMessenger *messenger, QString name,
                    const ZlvStandardMethodCodec *codec = &ZlvStandardMethodCodec::instance());

    [[nodiscard]] const QString &name() const { return m_name; }

    // The messenger keeps the handler after this object is released; null removes it.
    void setStreamHandler(std::unique_ptr<ZlvStreamHandler> handler) const;

    // Error events and a refused listen are written to the console and passed to onError; a
    // listen that no native side answers is one debug line before onError.
    [[nodiscard]] std::unique_ptr<ZlvEventSubscription>
    receiveBroadcastStream(ZlvEventCallback onEvent, ZlvEventErrorCallback onError = {},
                           ZlvEventDoneCallback onDone = {}, const ZlvCodecValue &arguments = {}) const;

private:
    ZlvBinaryMessenger *m_messenger;
    QString m_name;
    const ZlvStandardMethodCodec *m_codec;
};
