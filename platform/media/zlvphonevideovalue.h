#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <chrono>
#include <utility>

// What a phone video controller knows about its video at one moment. Times are whole
// microseconds: the player code compares them exactly (3 s is not yet "more than 3 s").
struct ZlvPhoneVideoValue {
    using Time = std::chrono::microseconds;
    // One stretch of the video that is already loaded: start and end.
    using Range = std::pair<Time, Time>;

    Time position{0};
    Time duration{0};
    QList<Range> buffered;
    bool isPlaying = false;
    bool isBuffering = false;
    bool isLooping = false;
    bool isInitialized = false;
    // 0 is silent, 1 is full volume.
    double volume = 1.0;
    double playbackSpeed = 1.0;
    // The picture's size; empty until known.
    QSize size;
    // Empty while there is no error.
    QString errorDescription;

    [[nodiscard]] bool hasError() const { return !errorDescription.isEmpty(); }
    // Width over height; 1.0 while the size is not known.
    [[nodiscard]] double aspectRatio() const;
    bool operator==(const ZlvPhoneVideoValue &other) const = default;
};
