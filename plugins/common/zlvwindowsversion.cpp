/*
 * Compares the running Windows with a wanted version by asking VerifyVersionInfoW.
 */
#include "plugins/common/zlvwindowsversion.h"

#if defined(_WIN32)
#include <windows.h>

bool ZlvWindowsVersion::isAtLeast(int major, int minor, int servicePackMajor) {
    OSVERSIONINFOEXW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    info.dwMajorVersion = static_cast<DWORD>(major);
    info.dwMinorVersion = static_cast<DWORD>(minor);
    info.wServicePackMajor = static_cast<WORD>(servicePackMajor);
    // The mask carries one comparison per field. The fields are weighed from major to service
    // pack, so 10.0 passes a test for 6.1 although its minor 0 is below 1.
    DWORDLONG mask = 0;
    mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
    mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
    return VerifyVersionInfoW(&info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR, mask) !=
           FALSE;
}
#else
bool ZlvWindowsVersion::isAtLeast(int, int, int) {
    return false;
}
#endif
