#pragma once

#include <QString>

class QWidget;
class VideoDetailVM;

// The phone player of the detail page's player slot (the page shows it on phone platforms).
// PLACEHOLDER: the phone player component set is not built yet; until then create() returns a
// plainly marked stand-in that plays nothing.
class VideoDetailPhonePlayer final {
public:
    VideoDetailPhonePlayer() = delete;

    // The player for `url`; `viewModel` outlives it.
    [[nodiscard]] static QWidget *create(const QString &url, VideoDetailVM &viewModel, QWidget *parent);
    // A new play address for a player made by create().
    static void setUrl(QWidget *player, const QString &url);
};
