#pragma once

#include <QObject>
#include <QString>
#include <functional>

// The running application's version as the platform reports it. It arrives asynchronously: the
// callback runs later on the event loop, while `context` lives.
class ZlvPackageVersion final {
public:
    static void load(const QObject *context, std::function<void(const QString &version)> done);
    // Test-only: the version reported and how long it takes to arrive (-1 ms: never arrives).
    static void setForTesting(const QString &version, int delayMs);
    static void resetForTesting();
};
