#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a bounded time, starting
# from its seed corpus under tests/fuzz/corpus. Any crash, sanitizer finding or time-out fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${TUVORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${TUVORA_FUZZ_SECONDS:-20}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTUVORA_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

for target in "$build"/fuzz/fuzz_*; do
  name=$(basename "$target")
  # New inputs go to a working corpus in the build tree; the seeds in the repository stay as they are.
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "== $name: ${seconds}s"
  log="$build/corpus/$name.log"
  status=0
  UBSAN_OPTIONS=print_stacktrace=1 "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -artifact_prefix="$build/corpus/$name-" -print_final_stats=1 \
    "$work" "$root/tests/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  grep -E "^stat::number_of_executed_units" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz target $name failed (input kept as $build/corpus/$name-*)"
    exit 1
  fi
done
