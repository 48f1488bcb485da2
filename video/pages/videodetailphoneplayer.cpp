/*
 * Makes the phone player widget and hands it new addresses; null or a widget of another class is
 * left as it is.
 */
#include "video/pages/videodetailphoneplayer.h"

#include "video/pages/widget/player/zlvappvideoplayerwidget.h"

QWidget *VideoDetailPhonePlayer::create(const QString &url, VideoDetailVM &viewModel, QWidget *parent) {
    return new ZLVAPPVideoPlayerWidget(url, viewModel, parent);
}

void VideoDetailPhonePlayer::setUrl(QWidget *player, const QString &url) {
    if (auto *phone = qobject_cast<ZLVAPPVideoPlayerWidget *>(player))
        phone->setUrl(url);
}
