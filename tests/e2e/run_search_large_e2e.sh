#!/usr/bin/env bash
# Search on the large catalogue (190,000 entries): by keys, type, walk down the grids far enough to
# scroll, change the chip; then by mouse, a chip, the wheel and a tap on a poster that opens its page.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  e2e_open_search
  xdotool type --delay 150 "noite"
  sleep 2
  shot 01-typed

  key Down Down Down Down Down Down Down Down Down Down Down Right Right
  sleep 1
  shot 02-walked-down
  key Up Up Up Up Up Up Up Up Up Up Up Right Right Return
  sleep 1
  shot 03-films-chip

  # The mouse: "SÉRIES", the wheel, then a tap on the first poster opens the series page.
  xdotool mousemove --window "$e2e_window" 330 112 click 1
  sleep 1
  shot 04-series-by-mouse
  xdotool mousemove --window "$e2e_window" 640 500 click 5 click 5 click 5
  sleep 1
  shot 05-wheel
  xdotool mousemove --window "$e2e_window" 640 500 click 4 click 4 click 4 click 4 click 4 click 4
  sleep 1
  xdotool mousemove --window "$e2e_window" 120 300 click 1
  wait_for "\[Search\] Open series" 10
  sleep 2
  shot 06-series-page
  key Escape
  sleep 1
  shot 07-back-to-results
}

e2e_run large search_large
