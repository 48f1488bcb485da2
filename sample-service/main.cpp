// The sample service as a program, for running the client against it by hand: listens on the
// configured port, prints its origin, runs until killed.
#include "sample-service/lib/zlvsampleservice.h"

#include "zlvconfig.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    // Pictures are painted with fonts, which need a GUI application but no screen.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    ZlvSampleService service;
    if (!service.listen(quint16(zlvconfig::kSamplePort))) {
        std::fprintf(stderr, "zelvotv-sample-service: cannot listen on port %d\n", zlvconfig::kSamplePort);
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(service.origin()));
    std::fflush(stdout);
    return app.exec();
}
