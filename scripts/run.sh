#!/usr/bin/env bash
# Installs what is missing, builds the release configuration, starts the sample service in the
# background and the client against it. Closing the window stops the service.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZLV_BUILD_TESTS=OFF
cmake --build build/release --parallel
./build/release/bin/zelvotv-sample-service &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true' EXIT
# Give the service a moment to listen before the first request goes out.
for _ in $(seq 50); do
  (exec 3<>/dev/tcp/127.0.0.1/"$(grep -oP 'kSamplePort = \K[0-9]+' build/release/generated/zlvconfig.h)") 2>/dev/null && break
  sleep 0.1
done
./build/release/bin/zelvotv
