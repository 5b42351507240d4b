#!/usr/bin/env bash
# Signs in automatically through the preset account, walks the sidebar with key presses and opens
# "+18" with the PIN. The program runs under its own name, with its heap in large pages where the
# system offers them.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  [ "$(cat "/proc/$e2e_pid/comm")" = "$(basename "$e2e_app")" ] ||
    { echo "the process lost its name"; exit 1; }
  if ! grep -q '\[never\]' /sys/kernel/mm/transparent_hugepage/enabled; then
    [ "$(awk '/^AnonHugePages:/ { print $2 }' "/proc/$e2e_pid/smaps_rollup")" -gt 0 ] ||
      { echo "the heap is not in large pages"; exit 1; }
  fi
  shot 01-main-home

  key Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 4 Canais" 10
  shot 02-canais

  key Left Down Return
  wait_for "\[MainScreen\] Tab 5 Futebol" 10
  key Left Down Return
  sleep 1
  shot 03-pin-gate
  key 5 8 2 7
  wait_for "\[MainScreen\] Tab 6 +18" 10
  shot 04-adult

  key Left Up Up Up Up Up Up Return
  wait_for "\[MainScreen\] Tab 0 Home" 10
  shot 05-back-home
}

e2e_run small shell
