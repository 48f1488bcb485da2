#pragma once

#include <QColor>
#include <QString>

struct ZlvLableSearchModel;

// One result card of the label filter page.
struct VideoItem {
    QString title;
    QString subTitle;
    QString image;
    QString subscript;
    QColor subscriptColor; // white when the card gives no colour
    QString eventTarget;   // a route URI
    bool showSubscript = false;

    [[nodiscard]] static VideoItem fromModel(const ZlvLableSearchModel &model);
};
