#pragma once

#include "video/pages/model/networkexception.h"

#include <optional>
#include <utility>

// Why a video request yields no result. The view proxies tell a copyright refusal apart from a
// request that failed, so the kind travels with the failure.
class VideoFailure final {
public:
    enum class Kind {
        noResponse, // the pipeline yielded nothing (it has shown its toast)
        envelope,   // the envelope did not report success
        unreadable, // a value of the wrong kind, or a missing body or record
        copyright,  // refused in the user's region
    };

    [[nodiscard]] static VideoFailure noResponse() { return VideoFailure(Kind::noResponse, {}); }
    [[nodiscard]] static VideoFailure unreadable() { return VideoFailure(Kind::unreadable, {}); }
    [[nodiscard]] static VideoFailure envelope(NetworkException exception) {
        return VideoFailure(Kind::envelope, std::move(exception));
    }
    [[nodiscard]] static VideoFailure copyright();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isCopyright() const { return m_kind == Kind::copyright; }
    // The envelope's code and message for the envelope and copyright kinds.
    [[nodiscard]] const std::optional<NetworkException> &exception() const { return m_exception; }

private:
    VideoFailure(Kind kind, std::optional<NetworkException> exception)
        : m_kind(kind)
        , m_exception(std::move(exception)) {}

    Kind m_kind;
    std::optional<NetworkException> m_exception;
};
