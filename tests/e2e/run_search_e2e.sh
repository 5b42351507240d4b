#!/usr/bin/env bash
# Opens search from the top bar by keys, types a query, moves to the results, opens a film (the
# page stays with its results), then plays a live result in the "Canais" tab.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  # Into the (empty) home tab, then back along the focus chain to the top bar's search button.
  key Right shift+Tab shift+Tab shift+Tab shift+Tab Return
  wait_for "\[Search\] Opened" 10
  shot 01-search-empty

  xdotool type --delay 120 "o"
  sleep 1
  shot 02-results-o

  # Down to the chips, "FILMES", then into the film grid: Enter on a film keeps the page and its
  # results (its own page comes with the detail screens).
  key Down Right Right Return Down Return
  wait_for "\[Search\] Open movie" 10
  shot 03-films-after-open

  # Back to "TODOS", into the channel grid, Enter: the live tab plays the channel.
  key Up Left Left Return Down Right Return
  wait_for "\[Search\] Open live" 10
  sleep 3
  shot 04-live-playing

  # Back home; a new search starts empty; Escape clears, then closes it.
  key Left Up Up Up Up Return Right shift+Tab shift+Tab shift+Tab shift+Tab Return
  wait_for "\[Search\] Opened" 10
  xdotool type --delay 120 "zzz"
  sleep 1
  shot 05-no-results
  key Escape Escape
  sleep 1
  shot 06-closed
}

e2e_run small search
