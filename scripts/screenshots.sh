#!/usr/bin/env bash
# Takes the pictures listed in scripts/screens.d/*.txt of the real program under Xvfb and writes
# them to docs/screens/<name>.png. Each shot runs the program afresh against a sample service of
# its own (bin/zelvotv-screenshots); see scripts/screens.d/README.md for the line format.
#
#   bash scripts/screenshots.sh [<name pattern>]    only the shots whose name matches (grep -E)
#
# ZLV_BUILD_DIR picks an existing build folder (default build/release, configured and built here).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${ZLV_BUILD_DIR:-build/release}
out=${ZLV_SCREENS_DIR:-docs/screens}
pattern=${1:-}
default_screen=1920x1080

if [ "${ZLV_SCREENS_INSIDE_X:-}" != 1 ]; then
  bash scripts/install-deps.sh
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZLV_BUILD_TESTS=OFF
  fi
  cmake --build "$build" --parallel --target zelvotv-screenshots
  # One X server for every shot (a shot on a screen of another size gets one of its own); -a finds
  # a free display beside other sessions.
  ZLV_SCREENS_INSIDE_X=1 ZLV_BUILD_DIR="$build" exec xvfb-run -a -s "-screen 0 ${default_screen}x24 -nolisten tcp" \
    bash "$0" "$@"
fi

driver="$root/$build/bin/zelvotv-screenshots"
# A sanitizer build reports the process's lasting singletons at exit; that is no failure of a shot.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export QT_QPA_PLATFORM=xcb
mkdir -p "$out"
failed=0
taken=0
for list in scripts/screens.d/*.txt; do
  while IFS= read -r line || [ -n "$line" ]; do
    trimmed=${line#"${line%%[![:space:]]*}"}
    case "$trimmed" in "" | "#"*) continue ;; esac
    name=${trimmed%%[[:space:]]*}
    if [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<<"$name"; then continue; fi
    log="$out/.$name.log"
    run=("$driver" --out "$out" "$trimmed")
    if [[ $trimmed =~ (^|[[:space:]])screen=([0-9]+x[0-9]+) ]] && [ "${BASH_REMATCH[2]}" != "$default_screen" ]; then
      run=(xvfb-run -a -s "-screen 0 ${BASH_REMATCH[2]}x24 -nolisten tcp" "${run[@]}")
    fi
    if "${run[@]}" >"$log" 2>&1; then
      taken=$((taken + 1))
      echo "$out/$name.png"
      rm -f "$log"
    else
      failed=$((failed + 1))
      echo "FAILED $name ($list), console in $log" >&2
      tail -n 5 "$log" >&2
    fi
  done <"$list"
done
echo "$taken pictures in $out, $failed failed"
[ "$failed" -eq 0 ]
