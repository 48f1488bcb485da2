#pragma once

#include "app/utils/zlvvideotagitem.h"

#include <QString>

struct Video;

// One episode cell of a programme card, with the tag its video type gives.
struct SearchProgramVideo {
    QString itemId;
    QString videoType;
    QString skipType;
    ZLVVideoTagItem tag;

    [[nodiscard]] static SearchProgramVideo fromVideo(const Video &video);
};
