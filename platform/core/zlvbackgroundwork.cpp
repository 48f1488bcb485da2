#include "platform/core/zlvbackgroundwork.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ZlvBackgroundWork::releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
