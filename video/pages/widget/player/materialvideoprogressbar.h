#pragma once

#include "video/pages/widget/player/videoprogressbar.h"

// The progress bar of both control sets: a bar 2 high, a handle of radius 4 with a shadow.
class MaterialVideoProgressBar final : public VideoProgressBar {
    Q_OBJECT
public:
    MaterialVideoProgressBar(ZlvPhoneVideoController *controller, PavrikProgressColors colors,
                             QWidget *parent = nullptr)
        : VideoProgressBar(controller, std::move(colors), Style{2, 4, true}, parent) {}
};
