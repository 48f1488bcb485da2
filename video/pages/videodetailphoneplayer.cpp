#include "video/pages/videodetailphoneplayer.h"

#include "platform/ui/zlvplaintext.h"

#include <QLabel>

using namespace Qt::StringLiterals;

QWidget *VideoDetailPhonePlayer::create(const QString &, VideoDetailVM &, QWidget *parent) {
    // PLACEHOLDER until the phone player lands.
    QLabel *stand = ZlvPlainText::label(u"phone player placeholder"_s, parent);
    stand->setObjectName(u"phonePlayerPlaceholder"_s);
    stand->setAlignment(Qt::AlignCenter);
    stand->setStyleSheet(u"background: black; color: white;"_s);
    return stand;
}

void VideoDetailPhonePlayer::setUrl(QWidget *, const QString &) {}
