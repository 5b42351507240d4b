#!/usr/bin/env bash
# Local data that can no longer be used, and the way out each time:
# - a database that cannot be read at start: the recovery dialog appears, Enter sets the damaged file
#   aside (kept, dated) and the start goes on to the main screen;
# - the key of the stored passwords deleted: the login form says the saved password can no longer be
#   read, the configuration and the stored catalogue stay exactly as they were, and a new sign-in by
#   keys opens the main screen;
# - a page damaged while the program runs: the sync that meets it brings the recovery dialog, and
#   Enter sets the file aside and leads to the login form.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

stop_app() {
  kill "$e2e_pid"
  wait "$e2e_pid" 2>/dev/null || true
}

e2e_main() {
  local database="$E2E_WORK/databases/tuvora.db"
  mkdir -p "$E2E_WORK/databases"
  head -c 8192 /dev/urandom >"$E2E_WORK/damaged.bin"
  cp "$E2E_WORK/damaged.bin" "$database"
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
  test -s "$database"

  stop_app
  rm "$HOME/.local/share/Tuvora/Tuvora/secret.key"
  cp "$E2E_WORK/config.json" "$E2E_WORK/config.before"
  cp "$database" "$E2E_WORK/catalogue.before"
  e2e_launch_app
  wait_for "A senha salva não pode mais ser lida neste computador" 60
  wait_for "\[LoginScreen\] Shown" 10
  e2e_activate_window
  shot 03-login-after-lost-key
  cmp "$E2E_WORK/config.before" "$E2E_WORK/config.json"
  cmp "$E2E_WORK/catalogue.before" "$database"

  xdotool type --delay 50 demo
  key Tab
  xdotool type --delay 50 demo123
  key Return
  wait_for "\[MainScreen\] Shown" 60

  # The new sign-in reads back at the next start; then a page goes bad under the running program.
  stop_app
  e2e_launch_app
  wait_for "\[MainScreen\] Shown" 60
  e2e_activate_window
  size=$(stat -c %s "$database")
  dd if=/dev/urandom of="$database" bs=4096 seek=1 count=$((size / 4096 - 1)) conv=notrunc status=none
  # A new change counter, so the program cannot answer from the pages it keeps in memory.
  printf '\x7f\x7f\x7f\x7f' | dd of="$database" bs=1 seek=24 count=4 conv=notrunc status=none
  key Down Down Down Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 7 Configurações" 10
  key Right Down Return
  wait_for "está danificado e não pôde ser lido" 60
  sleep 1
  shot 04-damaged-after-start

  key Return
  wait_for "Damaged database kept as" 10
  wait_for "\[LoginScreen\] Shown" 10
  shot 05-login-after-fresh-start
  [ "$(ls "$E2E_WORK"/databases/tuvora-danificado-*.db | wc -l)" -eq 2 ]
}

e2e_run small damaged_database
