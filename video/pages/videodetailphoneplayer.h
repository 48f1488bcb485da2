#pragma once

#include <QString>

class QWidget;
class VideoDetailVM;

// The phone player of the detail page's player slot (the page shows it on phone platforms).
class VideoDetailPhonePlayer final {
public:
    VideoDetailPhonePlayer() = delete;

    // The player for `url`; `viewModel` outlives it.
    [[nodiscard]] static QWidget *create(const QString &url, VideoDetailVM &viewModel, QWidget *parent);
    // A new play address, delivered by a load, for a player made by create(): it plays from the start.
    static void setUrl(QWidget *player, const QString &url);
};
