#!/usr/bin/env bash
# Builds Tuvora and starts it against the built-in demo provider.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TUVORA_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUVORA_BUILD_TESTS=OFF -DTUVORA_BUILD_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target tuvora tuvora-demo-provider

# Without a display (a headless machine), run under a virtual one.
launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  launcher=(xvfb-run -a -s "-screen 0 1600x900x24")
fi
exec "${launcher[@]}" "$build/bin/tuvora" "$@"
