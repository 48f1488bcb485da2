#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (Debug, AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZLV_SANITIZE=ON -DZLV_BUILD_TESTS=ON
cmake --build build/test --parallel
export QT_QPA_PLATFORM=offscreen
# Leak detection is off for now: LeakSanitizer's own tracer crashes (signal 11 while it stops the
# threads) at the end of some test processes of this build, which fails tests that passed.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)" --timeout 600
