#!/usr/bin/env bash
# Opens the Futebol tab by keys, opens the live match at the top, switches to the next channel in
# its strip, and comes back with Escape.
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
}

e2e_run small football
