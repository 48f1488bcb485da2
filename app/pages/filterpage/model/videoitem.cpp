/*
 * Copies a label search record into a result card, working out the subscript's colour and
 * visibility from whether their texts are empty.
 */
#include "app/pages/filterpage/model/videoitem.h"

#include "app/pages/filterpage/model/zlvlablesearchmodel.h"
#include "uikit/utils/hexcolor.h"

VideoItem VideoItem::fromModel(const ZlvLableSearchModel &model) {
    VideoItem item;
    item.title = model.title;
    item.subTitle = model.subTitle;
    item.image = model.image;
    item.subscript = model.subscript;
    item.subscriptColor = model.subscriptColor.isEmpty() ? QColor(Qt::white) : HexColor(model.subscriptColor);
    item.eventTarget = model.eventTarget;
    // Depends on the text alone, so a colour without text shows nothing.
    item.showSubscript = !model.subscript.isEmpty();
    return item;
}
