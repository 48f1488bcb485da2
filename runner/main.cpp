// The native runner: the Qt application, the engine with its native services and plug-ins, then the
// program's entry.
#include "runner/core/zlvrunnermain.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    return ZlvRunnerMain::run();
}
