#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (Debug, AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Sources compile sixteen at a time (ZLV_UNITY_BUILD), so the Qt, JSON and test headers are read
# once a batch instead of once a source: a cold build in about a third of the time.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZLV_SANITIZE=ON -DZLV_BUILD_TESTS=ON \
    -DZLV_UNITY_BUILD=ON
cmake --build build/test --parallel
export QT_QPA_PLATFORM=offscreen
# Dynamic thread-local blocks are not tracked through __tls_get_addr: with this glibc the sanitizer
# reads stale records of them once a library that had some is unloaded, and its leak checker then
# crashes at exit ("Tracer caught signal 11"). The blocks themselves are ordinary heap blocks reached
# from each thread's static TLS, which is still scanned, so leaks are still found.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_init_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Twice as many tests as cores: many of them wait for a service, a player or a timer part of the
# time (scripts/test-under-load.sh checks that they pass so on a loaded machine).
ctest --test-dir build/test --output-on-failure --parallel "$(($(nproc) * 2))" --timeout 600
