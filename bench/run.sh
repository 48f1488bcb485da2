#!/bin/sh
# Builds the benchmarks in an optimised build of their own and runs them, each printing its
# figures beside their floors. Extra arguments go to every benchmark binary (for example
# --benchmark_filter=Request).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZLV_BENCH_BUILD_DIR:-"$here/build-bench"}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZLV_BUILD_BENCH=ON -DZLV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target shell_bench homedatamodel_bench home_bench startup_bench video_bench lists_bench dialogs_bench -j"${ZLV_BENCH_JOBS:-8}"
for bench in shell_bench homedatamodel_bench home_bench video_bench; do
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/$bench" "$@"
done
# Whole processes; takes no benchmark arguments.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/startup_bench"
# Whole processes too: six pages given 100,000-entry lists.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/lists_bench"
# Whole processes too: loops of dialogs and tab switches at scale 1 and 2.
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bin/dialogs_bench"
