#pragma once

#include "platform/channels/zlvbinarymessenger.h"
#include "platform/channels/zlvmethodcall.h"
#include "platform/channels/zlvmethodresponse.h"
#include "platform/channels/zlvmethodresult.h"
#include "platform/channels/zlvstandardmethodcodec.h"

#include <QString>

#include <functional>
#include <memory>

// Handles a call; owns the result from then on.
using ZlvMethodCallHandler =
    std::function<void(const ZlvMethodCall &call, std::unique_ptr<ZlvMethodResult> result)>;
using ZlvMethodResponseCallback = std::function<void(const ZlvMethodResponse &response)>;

// A named method channel on a messenger. The object itself holds nothing but the names: releasing it
// leaves its call handler registered with the messenger.
class ZlvPlatformMethodChannel final {
public:
    ZlvPlatformMethodChannel(ZlvBinaryMessenger *messenger, QString name,
                             const ZlvStandardMethodCodec *codec = &ZlvStandardMethodCodec::instance());

    [[nodiscard]] const QString &name() const { return m_name; }

    // Calls `method` on the other end. `callback` (may be empty) gets the answer once; nobody
    // listening is not-implemented.
    void invokeMethod(const QString &method, const ZlvCodecValue &arguments = {},
                      ZlvMethodResponseCallback callback = {}) const;
    // Installs the handler of incoming calls; an empty one removes it. A message that does not
    // decode as a call gets the empty reply and reaches no handler.
    void setMethodCallHandler(ZlvMethodCallHandler handler) const;

private:
    ZlvBinaryMessenger *m_messenger;
    QString m_name;
    const ZlvStandardMethodCodec *m_codec;
};
