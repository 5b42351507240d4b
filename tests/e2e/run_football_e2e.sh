#!/usr/bin/env bash
# Opens the Futebol tab by keys, opens the live match at the top, switches to the next channel in
# its strip, and comes back with Escape; then the start page's football strip by keys; then the same
# ways with the mouse.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app

  key Down Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 5 Futebol" 10
  wait_for "\[FootballTab\] [1-9][0-9]* leagues" 15
  sleep 1
  shot 01-futebol

  key Right Down Up
  shot 02-moved

  key Return
  wait_for "\[MatchDetailScreen\] Player 400 on" 15
  sleep 3
  shot 03-match

  key Right
  wait_for "\[MatchDetailScreen\] Player 401 on" 15
  sleep 3
  shot 04-switched-channel

  key Return
  sleep 0.5
  shot 05-control-bar

  key Escape Escape
  wait_for "\[MatchDetailScreen\] Closed" 10
  shot 06-back-to-tab

  # The start page's strip: Left to the sidebar, up to Home, into the banner, Down to the strip,
  # its second card opened and closed.
  key Left Up Up Up Up Up Return
  wait_for "\[MainScreen\] Tab 0 Home" 10
  key Right
  sleep 2
  key Down Right
  shot 07-home-strip
  key Return
  wait_for_count "\[MatchDetailScreen\] Closed" 1
  wait_for_count "\[MatchDetailScreen\] [0-9]* matching channels" 2
  sleep 2
  shot 08-home-strip-match
  key Escape
  wait_for_count "\[MatchDetailScreen\] Closed" 2
  shot 09-home-strip-back

  # The mouse: the strip's leftmost whole card (Flamengo x Palmeiras, scrolled there by the focus),
  # the match screen's next-channel chevron, its back arrow.
  xdotool mousemove 248 576 click 1
  wait_for_count "\[MatchDetailScreen\] [0-9]* matching channels" 3
  sleep 2
  shot 10-mouse-match
  xdotool mousemove 1131 688 click 1
  wait_for "\[MatchDetailScreen\] Player 40[0-9] on SporTV" 15
  sleep 2
  shot 11-mouse-next-channel
  xdotool mousemove 43 40 click 1
  wait_for_count "\[MatchDetailScreen\] Closed" 3
  shot 12-mouse-back
}

# wait_for_count PATTERN N: waits until the app's log holds N lines matching PATTERN.
wait_for_count() {
  for _ in $(seq 1 150); do
    [ "$(grep -c "$1" "$E2E_WORK/app.log")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for $2 of: $1"
  tail -30 "$E2E_WORK/app.log"
  return 1
}

e2e_run small football
