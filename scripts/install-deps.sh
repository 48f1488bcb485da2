#!/usr/bin/env bash
# Installs the Debian packages the client, its tests and the sample service build against.
# Does nothing when everything is already there.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-httpserver-dev qt6-websockets-dev libqt6svg6
  qt6-qpa-plugins qt6-image-formats-plugins libgl1-mesa-dev
  libvlc-dev vlc-plugin-base vlc-plugin-video-output
  libvlc-bin  # its vlc-cache-gen writes the plugin cache: libVLC then starts without loading every plugin
  libqrencode-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk openssl ffmpeg
  xvfb xauth binutils
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
