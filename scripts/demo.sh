#!/usr/bin/env bash
# Builds Tuvora and its demo provider, starts the provider on a free loopback port and the app
# configured against it (demo server list, demo account, automatic sign-in). The provider stops
# when the app exits.
#   scripts/demo.sh [--catalogue small|medium|large|N] [app arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TUVORA_BUILD_DIR:-$root/build}"
catalogue=medium
if [ "${1:-}" = "--catalogue" ]; then
  catalogue=$2
  shift 2
fi

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)" --target tuvora tuvora-demo-provider

workdir=$(mktemp -d)
"$build/bin/tuvora-demo-provider" --port 0 --catalogue "$catalogue" --seed 1 >"$workdir/provider.log" 2>&1 &
provider=$!
stop_provider() {
  kill "$provider" 2>/dev/null || true
  wait "$provider" 2>/dev/null || true
  rm -rf "$workdir"
}
trap stop_provider EXIT
trap 'exit 130' INT TERM

port=""
for _ in $(seq 1 600); do
  port=$(sed -n 's|^listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$workdir/provider.log")
  [ -n "$port" ] && break
  if ! kill -0 "$provider" 2>/dev/null; then
    cat "$workdir/provider.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -n "$port" ] || { echo "demo provider did not start" >&2; exit 1; }
base="http://127.0.0.1:$port"
echo "demo provider: $base (catalogue $catalogue; account demo / demo123)"

# Every service points at the provider. The password is written plainly here; the app protects it
# in this file on first read.
config="$workdir/tuvora-demo.json"
cat >"$config" <<JSON
{
  "profile": {
    "appToken": "demo-token",
    "appDisplayName": "Tuvora Demo",
    "appAlias": "",
    "dnsEntries": [{"id": 1, "name": "Servidor demo", "url": "$base"}],
    "autoLogin": true,
    "xtreamUsername": "demo",
    "xtreamPassword": "demo123"
  },
  "panelBaseUrl": "$base",
  "versionServiceUrl": "$base/api/v1/version",
  "versionToken": "demo-version-token",
  "tmdbApiBaseUrl": "$base/tmdb/3",
  "tmdbImageBaseUrl": "$base/tmdb-images",
  "tpdbBaseUrl": "$base/tpdb",
  "guideSiteBaseUrl": "$base/guia",
  "guideLogoBaseUrl": "$base/guia/assets",
  "defaultAdultPin": "5827"
}
JSON

# Without a display (a headless machine), run under a virtual one.
launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  launcher=(xvfb-run -a -s "-screen 0 1600x900x24")
fi
"${launcher[@]}" "$build/bin/tuvora" --config "$config" "$@"
