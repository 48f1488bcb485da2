#pragma once

#include "video/pages/model/videofailure.h"

#include <functional>
#include <utility>
#include <variant>

// The outcome of one video request: a value or a failure.
template <typename T> class VideoResult final {
public:
    VideoResult(T value)
        : m_state(std::move(value)) {}
    VideoResult(VideoFailure failure)
        : m_state(std::move(failure)) {}

    [[nodiscard]] bool ok() const { return m_state.index() == 0; }
    [[nodiscard]] const T &value() const { return std::get<0>(m_state); }
    [[nodiscard]] T &value() { return std::get<0>(m_state); }
    [[nodiscard]] const VideoFailure &failure() const { return std::get<1>(m_state); }

private:
    std::variant<T, VideoFailure> m_state;
};

// A request's completion. Repositories hand it to the pipeline together with the caller's context
// object: when the context is gone first, the callback is dropped.
template <typename T> using VideoCallback = std::function<void(VideoResult<T>)>;
