#!/usr/bin/env bash
# Starts with a local database that cannot be read: the recovery dialog appears at start, Enter sets
# the damaged file aside (kept, dated) and the start goes on to the main screen.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  mkdir -p "$E2E_WORK/databases"
  head -c 8192 /dev/urandom >"$E2E_WORK/damaged.bin"
  cp "$E2E_WORK/damaged.bin" "$E2E_WORK/databases/tuvora.db"
  e2e_launch_app
  wait_for "está danificado e não pôde ser lido" 60
  e2e_activate_window
  sleep 1
  shot 01-damaged-dialog

  key Return
  wait_for "Damaged database kept as" 10
  wait_for "\[MainScreen\] Shown" 60
  shot 02-main-after-fresh-start
  # Kept byte for byte under a dated name; a fresh database took its place.
  cmp "$E2E_WORK/damaged.bin" "$E2E_WORK"/databases/tuvora-danificado-*.db
  test -s "$E2E_WORK/databases/tuvora.db"
}

e2e_run small damaged_database
