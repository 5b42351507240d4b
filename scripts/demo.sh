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
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)" --target tuvora tuvora-demo-provider

source "$root/scripts/demo_env.sh"
workdir=$(mktemp -d)
demo_provider_pid=""
stop_provider() {
  [ -n "$demo_provider_pid" ] && kill "$demo_provider_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$workdir"
}
trap stop_provider EXIT
trap 'exit 130' INT TERM

start_demo_provider "$build/bin/tuvora-demo-provider" "$catalogue" "$workdir"
echo "demo provider: $demo_base (catalogue $catalogue; account demo / demo123)"
config="$workdir/tuvora-demo.json"
write_demo_config "$demo_base" "$config" "Tuvora Demo"

# Without a display (a headless machine), run under a virtual one.
launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  launcher=(xvfb-run -a -s "-screen 0 1600x900x24")
fi
# The app keeps its database in its working folder: the run's own, so each run signs in afresh to
# this run's provider (a session kept from an earlier run would point at a port gone since).
cd "$workdir"
"${launcher[@]}" "$build/bin/tuvora" --config "$config" "$@"
