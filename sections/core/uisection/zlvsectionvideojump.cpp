/*
 * Turns a tapped card into one call on the method channel. The call goes out even when the card
 * has none of the three values set.
 */
#include "sections/core/uisection/zlvsectionvideojump.h"

#include "routes/zlvmethodchannel.h"
#include "sections/core/uisection/viewmodel/zlvglobalsectionbaseitem.h"

void ZLVSectionVideoJump::open(QWidget *context, const ZLVGlobalSectionBaseItem &item) {
    ZLVMethodChannel::instance().excuteJumpVideoPlayDetailToOrvex(context, item.detailId.value_or(QString()),
                                                                  item.jumpUrl.value_or(QString()),
                                                                  item.skipType.value_or(QString()));
}
