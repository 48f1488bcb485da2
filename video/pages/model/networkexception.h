#pragma once

#include "platform/core/zlvjson.h"

#include <QString>
#include <optional>

// A video request whose envelope did not report success, with the envelope's code and message.
class NetworkException {
public:
    NetworkException() = default;
    NetworkException(std::optional<QString> msgCd, std::optional<QString> msgInfo)
        : m_msgCd(std::move(msgCd))
        , m_msgInfo(std::move(msgInfo)) {}
    virtual ~NetworkException() = default;

    [[nodiscard]] const std::optional<QString> &msgCd() const { return m_msgCd; }
    [[nodiscard]] const std::optional<QString> &msgInfo() const { return m_msgInfo; }
    [[nodiscard]] ZlvJson toJson() const;

private:
    std::optional<QString> m_msgCd;
    std::optional<QString> m_msgInfo;
};
