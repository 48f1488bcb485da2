#!/usr/bin/env bash
# Builds the Release configuration and its Debian packages, zelvotv (the client) and
# zelvotv-sample-service (the local stand-in service), into the top of the checkout; checks them
# with lintian; then unpacks both outside the source and build trees, moves the build tree aside,
# and starts the unpacked service and client (offscreen) until the client has drawn its first tab.
#
#   bash scripts/package.sh
#   apt-get install ./zelvotv_*.deb ./zelvotv-sample-service_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/release

bash scripts/install-deps.sh
extra=()
for p in lintian dpkg-dev file; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || extra+=("$p")
done
if [ ${#extra[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${extra[@]}"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZLV_BUILD_TESTS=OFF
cmake --build "$build" --parallel
rm -f "$root"/zelvotv_*.deb "$root"/zelvotv-sample-service_*.deb
(cd "$build" && cpack -G DEB -B "$root/$build/packages" >/dev/null)
cp "$build"/packages/*.deb "$root"/
client=$(ls "$root"/zelvotv_*.deb)
service=$(ls "$root"/zelvotv-sample-service_*.deb)
echo "packages: $(basename "$client") $(basename "$service")"

# lintian: errors fail the packaging; warnings are printed.
lintian --fail-on error --suppress-tags binary-without-manpage "$client" "$service"

scratch=$(mktemp -d /tmp/zelvotv-package.XXXXXX)
aside="$root/build.aside.$$"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -d "$aside" ] && mv "$aside" "$root/build"
  rm -rf "$scratch"
}
trap cleanup EXIT

# File lists: nothing of the tests, benches or tools; the service's files only in its package.
dpkg-deb -c "$client" | awk '{print $6}' >"$scratch/client.list"
dpkg-deb -c "$service" | awk '{print $6}' >"$scratch/service.list"
if grep -iE 'test|bench|screenshot|fuzz' "$scratch/client.list" "$scratch/service.list"; then
  echo "package.sh: the packages hold tests, benches or tools" >&2
  exit 1
fi
if grep -q 'sample-service' <(grep -v '^./usr/share/doc/' "$scratch/client.list"); then
  echo "package.sh: the client package holds files of the sample service" >&2
  exit 1
fi
for f in ./usr/lib/zelvotv/zelvotv ./usr/lib/zelvotv/libzelvotvdesktop_orvex.so ./usr/bin/zelvotv \
  ./usr/share/applications/zelvotv.desktop ./usr/share/icons/hicolor/256x256/apps/zelvotv.png; do
  grep -qxF "$f" "$scratch/client.list" || { echo "package.sh: $f is not in the client package" >&2; exit 1; }
done
grep -qxF ./usr/bin/zelvotv-sample-service "$scratch/service.list" ||
  { echo "package.sh: the service package has no command" >&2; exit 1; }

# Unpacked, with the build tree out of the way: nothing may reach into it.
unpacked="$scratch/root"
dpkg-deb -x "$client" "$unpacked"
dpkg-deb -x "$service" "$unpacked"
mv "$root/build" "$aside"

port=$(grep -oP 'set\(ZLV_SAMPLE_PORT "\K[0-9]+' cmake/ZlvSettings.cmake)
"$unpacked/usr/bin/zelvotv-sample-service" >"$scratch/service.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null && break
  sleep 0.1
done
QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/zelvotv" >"$scratch/client.log" 2>&1 &
pids+=($!)
drawn=0
for _ in $(seq 600); do
  if grep -q '首个标签页已绘制' "$scratch/client.log"; then
    drawn=1
    break
  fi
  kill -0 "${pids[1]}" 2>/dev/null || break
  sleep 0.1
done
if [ "$drawn" -ne 1 ]; then
  echo "package.sh: the unpacked client drew no tab; its console:" >&2
  tail -n 30 "$scratch/client.log" >&2
  echo "the service's console:" >&2
  tail -n 10 "$scratch/service.log" >&2
  exit 1
fi
echo "package.sh: the unpacked client drew its first tab against the unpacked service"
echo "install with: apt-get install ./$(basename "$client") ./$(basename "$service")"
