/*
 * Makes the same kind of card from two unrelated record types through one shared template.
 */
#include "app/pages/search/model/searchgridviewrelationitem.h"

#include "app/pages/search/model/video.h"
#include "app/pages/search/model/zlvsearchrecommendmodel.h"

namespace {
// Works for a record type that has these five field names; renaming one in either record breaks
// the build here.
template <typename Record> SearchGridViewRelationItem cardOf(const Record &record) {
    SearchGridViewRelationItem item;
    item.itemTitle = record.title;
    item.itemDesc = record.descript;
    item.imgUrl = record.alyUrl;
    item.skipType = record.skipType;
    item.itemId = record.itemId;
    return item;
}
} // namespace

SearchGridViewRelationItem SearchGridViewRelationItem::fromVideo(const Video &video) {
    return cardOf(video);
}

SearchGridViewRelationItem SearchGridViewRelationItem::fromRecommend(const ZlvSearchRecommendModel &model) {
    return cardOf(model);
}
