#pragma once

// Tests that play HLS through libVLC run in a process of their own: libVLC's HLS module frees with
// free() what it allocated with new, and the address sanitizer would end the whole test program
// there.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace zlv::test {

// Runs the disabled test `name` ("Suite.DISABLED_Name") of this test program in a process of its
// own that lets that one fault pass, and fails the calling test, with the process's output, unless
// it passed. Name the disabled test apart from its caller, not only by the prefix: ctest lists a
// disabled test under its name without "DISABLED_", which would hide a caller of that name.
inline void runInOwnProcess(const QString &name, int timeoutMs) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? QString() : QStringLiteral(":")) +
                           QStringLiteral("alloc_dealloc_mismatch=0"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=") + name, QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(process.waitForStarted());
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended)
        process.kill();
    const QString output = QString::fromUtf8(process.readAll());
    ASSERT_TRUE(ended) << output.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace zlv::test
