#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TUVORA_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"
# Unchanged sources come from the compiler cache whichever folder the checkout lives in.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"

# The readers of outside input under libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
fuzz_start=$(date +%s)
TUVORA_FUZZ_BUILD_DIR="${TUVORA_FUZZ_BUILD_DIR:-$build-fuzz}" bash "$root/scripts/fuzz.sh"
echo "fuzz stage: $(( $(date +%s) - fuzz_start )) s"

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
