#pragma once

// The entry of the program library (zelvotvdesktop_orvex) that the runner calls once the engine is
// up: builds the program's window and returns the event loop's result.

class ZlvEngine;

#if defined(_WIN32)
#define ZLV_PROGRAM_EXPORT __declspec(dllexport)
#else
#define ZLV_PROGRAM_EXPORT __attribute__((visibility("default")))
#endif

extern "C" ZLV_PROGRAM_EXPORT int zelvotvdesktop_orvex_main(ZlvEngine *engine);
