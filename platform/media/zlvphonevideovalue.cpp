/*
 * Divides in floating point: a 640 by 360 picture gives about 1.78, not 1.
 */
#include "platform/media/zlvphonevideovalue.h"

double ZlvPhoneVideoValue::aspectRatio() const {
    if (size.width() <= 0 || size.height() <= 0)
        return 1.0;
    return static_cast<double>(size.width()) / size.height();
}
