#pragma once

// What the runner does once the Qt application exists: the engine with its native services and
// the plug-ins from the default folder, then the program's entry until it returns, then the
// engine's shutdown. The caller links the program library (zelvotvdesktop_orvex).
class ZlvRunnerMain final {
public:
    // The program's exit code.
    static int run();

private:
    ZlvRunnerMain() = delete;
};
