#pragma once

#include "video/pages/model/networkexception.h"

// The copyright check refused the video in the user's region.
class CopyrightException final : public NetworkException {
public:
    static constexpr const char *kCode = "VALID00011";
    static constexpr const char *kMessage = "由于版权限制,当前资源暂时无法观看";

    CopyrightException()
        : NetworkException(QString::fromUtf8(kCode), QString::fromUtf8(kMessage)) {}
};
