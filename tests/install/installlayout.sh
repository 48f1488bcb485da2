#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks what lands there: the files of both
# components, relative RPATHs, and no absolute path of the source or build tree in any file.
#
#   installlayout.sh <source dir> <build dir>
set -euo pipefail
source_dir=$(cd "$1" && pwd -P)
build_dir=$(cd "$2" && pwd -P)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build_dir" --prefix "$prefix" --component client >/dev/null
client_files=$(cd "$prefix" && find . -mindepth 1 \( -type f -o -type l \) | sort)
cmake --install "$build_dir" --prefix "$prefix" --component sampleservice >/dev/null
cd "$prefix"

# The client.
for f in lib/zelvotv/zelvotv lib/zelvotv/libzelvotvdesktop_orvex.so share/applications/zelvotv.desktop \
  share/doc/zelvotv/copyright share/doc/zelvotv/changelog.Debian.gz; do
  [ -f "$f" ] || fail "missing $f"
done
[ -x lib/zelvotv/zelvotv ] || fail "the runner is not executable"
plugins=$(cd lib/zelvotv/plugins 2>/dev/null && ls | sort | tr '\n' ' ')
expected="libzlv_orvex_mine_plugin.so libzlv_orvex_network_plugin.so libzlv_orvex_routes_plugin.so libzlv_orvex_utils_plugin.so libzlv_orvex_widgetsection_plugin.so "
[ "$plugins" = "$expected" ] || fail "plug-ins: '$plugins'"
for size in 16 22 24 32 48 64 128 256; do
  icon="share/icons/hicolor/${size}x${size}/apps/zelvotv.png"
  if [ ! -f "$icon" ]; then
    fail "missing $icon"
    continue
  fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x${h}"
done
grep -qx 'Exec=zelvotv' share/applications/zelvotv.desktop || fail "desktop entry does not start zelvotv"
grep -qx 'Icon=zelvotv' share/applications/zelvotv.desktop || fail "desktop entry names no icon"
grep -q '^Name\[zh_CN\]=' share/applications/zelvotv.desktop || fail "desktop entry has no Chinese name"

# The sample service, in its own component only.
for f in lib/zelvotv-sample-service/zelvotv-sample-service share/zelvotv-sample-service/certs/trust/zelvotv-sample.pem \
  share/zelvotv-sample-service/certs/zelvotv-sample.key share/doc/zelvotv-sample-service/copyright; do
  [ -f "$f" ] || fail "missing $f"
done
ls share/zelvotv-sample-service/data/*.json >/dev/null 2>&1 || fail "no sample data"
ls share/zelvotv-sample-service/media/*.mp4 >/dev/null 2>&1 || fail "no sample clips"
if grep -q 'sample-service' <<<"$client_files"; then
  fail "the client component holds files of the sample service"
fi
if grep -qiE 'test|bench|screenshot|fuzz' <<<"$(find . -type f -o -type l)"; then
  fail "tests, benches or tools were installed: $(find . -type f -o -type l | grep -iE 'test|bench|screenshot|fuzz' | head -3)"
fi

# The commands on the PATH: relative links to the executables.
for cmd in zelvotv:../lib/zelvotv/zelvotv zelvotv-sample-service:../lib/zelvotv-sample-service/zelvotv-sample-service; do
  name=${cmd%%:*}
  [ -L "bin/$name" ] && [ "$(readlink "bin/$name")" = "${cmd#*:}" ] || fail "bin/$name is not a link to ${cmd#*:}"
  [ -x "bin/$name" ] || fail "bin/$name does not reach an executable"
done

# RPATHs: the runner finds the program library beside itself; nothing names a folder by its
# absolute path.
while IFS= read -r elf; do
  paths=$(readelf -d "$elf" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  [ "$elf" = ./lib/zelvotv/zelvotv ] && { [ "$paths" = '$ORIGIN' ] || fail "runner RUNPATH '$paths'"; }
  IFS=: read -ra entries <<<"$paths"
  for entry in "${entries[@]}"; do
    case "$entry" in '$ORIGIN' | '$ORIGIN/'*) ;; *) fail "$elf has RPATH entry '$entry'" ;; esac
  done
done < <(find . -type f -exec sh -c 'head -c4 "$1" | grep -q "ELF"' _ {} \; -print)

# No file names the trees it was built from.
for tree in "$source_dir" "$build_dir"; do
  hits=$(grep -rlaF -- "$tree" . || true)
  [ -z "$hits" ] || fail "files naming $tree: $(tr '\n' ' ' <<<"$hits")"
done

# A build for the real service trusts the system store only: configure takes an empty
# ZLV_TRUSTED_CA and compiles in no certificate (configured only, not built).
if cmake -S "$source_dir" -B "$scratch/real-service" -G Ninja -DZLV_BUILD_TESTS=OFF -DZLV_TRUSTED_CA= \
  >"$scratch/real-service.log" 2>&1; then
  grep -qF 'kTrustedCa = "";' "$scratch/real-service/generated/zlvconfig.h" ||
    fail "a build with an empty ZLV_TRUSTED_CA still trusts a certificate"
else
  fail "configure refuses an empty ZLV_TRUSTED_CA: $(tail -n 3 "$scratch/real-service.log")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures install layout checks failed"
  exit 1
fi
echo "install layout: every check passed"
