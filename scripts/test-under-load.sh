#!/usr/bin/env bash
# Runs the tests of an already built test tree (scripts/test.sh builds one in build/test) with
# twice as many tests at a time as there are cores, while one busy loop per core keeps every core
# loaded. A test that passes alone but fails here depends on the machine's speed. For developers;
# CI does not run it.
#
#   scripts/test-under-load.sh                          # every test
#   scripts/test-under-load.sh -R 'ScanCodeLogin|FormLogin'   # any other arguments go to ctest
#
# ZLV_BUILD_DIR picks another test tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZLV_BUILD_DIR:-build/test}
if [[ ! -f "$build_dir/CTestTestfile.cmake" ]]; then
    echo "no test tree in $build_dir: build one first (scripts/test.sh)" >&2
    exit 2
fi

cores=$(nproc)
hogs=()
# shellcheck disable=SC2317 # run by the trap
stop_hogs() {
    local pid
    for pid in "${hogs[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${hogs[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    hogs=()
}
trap stop_hogs EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < cores; ++i)); do
    yes >/dev/null &
    hogs+=("$!")
done

# The environment of scripts/test.sh.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_init_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

started=$SECONDS
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$((2 * cores))" --timeout 600 "$@" || status=$?
echo "under load ($cores busy loops, $((2 * cores)) tests at a time): $((SECONDS - started)) s, exit $status"
exit "$status"
