#include "platform/core/zlvbackgroundwork.h"

// Under AddressSanitizer the heap is the sanitizer's own: glibc's allocator is never set up, and
// trimming it from two pool threads at once sets it up twice and crashes.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define ZLV_TRIM_HEAP 1
#include <malloc.h>
#endif

void ZlvBackgroundWork::releaseFreedMemory() {
#if defined(ZLV_TRIM_HEAP)
    malloc_trim(0);
#endif
}
