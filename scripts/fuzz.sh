#!/usr/bin/env bash
# Fuzzes the readers with libFuzzer, or replays their corpora with a timer on each input.
#
#   scripts/fuzz.sh [target|all] [seconds]   fuzz each target for `seconds` (default 300), at most
#                                            ZLV_FUZZ_JOBS (3) targets at a time
#   scripts/fuzz.sh --replay [target|all]    run every corpus file and generated input five times in
#                                            a Release build and print the slowest by their median
#                                            (limit 100 ms) beside their first run
#   scripts/fuzz.sh --list                   the target names
#
# Targets are the ZLV_FUZZ_TARGET names of tests/fuzz/*fuzz.cpp; every such file is picked up.
# Seeds come from tests/fuzz/corpus/<target>/, dictionaries from tests/fuzz/dict/<target>.dict.
# Findings (crashes, leaks, undefined behaviour) land in build/fuzz-findings/<target>/; copy a
# reproducer into the target's corpus folder so that the ordinary test build keeps replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

jobs=${ZLV_FUZZ_JOBS:-3}
build_jobs=${ZLV_FUZZ_BUILD_JOBS:-3}

targets_in_tree() {
  sed -n 's/^ZLV_FUZZ_TARGET(\([a-z0-9_]*\)).*/\1/p' tests/fuzz/*fuzz.cpp | sort
}

ensure_clang() {
  local missing=()
  command -v clang++ >/dev/null 2>&1 || missing+=(clang)
  local version
  version=$(clang++ -dumpversion 2>/dev/null | cut -d. -f1 || true)
  dpkg-query -W -f='${Status}' "libclang-rt-${version:-14}-dev" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("libclang-rt-${version:-14}-dev")
  if [ ${#missing[@]} -eq 0 ]; then return; fi
  echo "installing: ${missing[*]}"
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() { # <build dir> <mode> <build type> <extra cmake args>...
  local dir=$1 mode=$2 type=$3; shift 3
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZLV_BUILD_TESTS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZLV_BUILD_FUZZERS="$mode" "$@" >/dev/null
}

pick() { # <target|all> -> names
  if [ "${1:-all}" = all ]; then targets_in_tree; else
    targets_in_tree | grep -qx "$1" || { echo "no fuzz target $1 (see --list)" >&2; exit 2; }
    echo "$1"
  fi
}

case "${1:-all}" in
--list)
  targets_in_tree
  exit 0
  ;;
--replay)
  ensure_clang
  names=$(pick "${2:-all}")
  dir=build/fuzz-replay
  configure "$dir" replay Release
  cmake --build "$dir" --parallel "$build_jobs" --target $(printf 'fuzz_%s ' $names)
  status=0
  for name in $names; do
    "$dir/bin/fuzz_$name" "tests/fuzz/corpus/$name" || status=1
  done
  exit $status
  ;;
esac

names=$(pick "${1:-all}")
seconds=${2:-300}
ensure_clang
dir=build/fuzz
configure "$dir" libfuzzer Debug -DZLV_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link -fno-sanitize-recover=all"
cmake --build "$dir" --parallel "$build_jobs" --target $(printf 'fuzz_%s ' $names)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

run_one() { # <name>: fuzz one target on a scratch copy of its corpus
  local name=$1
  local work=build/fuzz-work/$name findings=build/fuzz-findings/$name
  rm -rf "$work"; mkdir -p "$work" "$findings"
  [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$work/"
  local dict=()
  [ -f "tests/fuzz/dict/$name.dict" ] && dict=(-dict="tests/fuzz/dict/$name.dict")
  if "$dir/bin/fuzz_$name" "$work" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 >"build/fuzz-findings/$name.log" 2>&1; then
    echo "$name: no crash, leak or undefined behaviour in ${seconds}s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz-findings/$name.log" | grep -o '[0-9]*$' || echo '?') runs)"
  else
    echo "$name: FOUND A FAULT, see build/fuzz-findings/$name.log and $findings/"
    return 1
  fi
}

status=0
running=0
pids=()
for name in $names; do
  run_one "$name" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
