#!/usr/bin/env bash
# Opens search from the top bar by keys, types a query, moves to the results, plays a film and comes
# back to the same results, then plays a live result in the "Canais" tab.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  e2e_open_search
  shot 01-search-empty

  xdotool type --delay 120 "o"
  sleep 1
  shot 02-results-o

  # Down to the chips, "FILMES", then into the film grid: Enter on a film opens its page, "Assistir"
  # plays it; Escape twice comes back to the same results.
  key Down Right Right Return Down Return
  wait_for "\[Search\] Open movie" 10
  wait_for "\[MovieDetailScreen\] Ready" 20
  sleep 1
  shot 03-film-page
  key Return
  wait_for "\[PlayerScreen\] Opened" 10
  sleep 2
  shot 04-film-playing
  key Escape
  sleep 1
  key Escape
  sleep 1
  shot 05-back-to-films

  # Back to "TODOS", into the channel grid, Enter: the live tab plays the channel.
  key Up Left Left Return Down Right Return
  wait_for "\[Search\] Open live" 10
  sleep 3
  shot 06-live-playing

  # Escape to the sidebar, the settings tab again; a new search starts empty; Escape clears, then
  # closes it.
  key Escape Down Down Down Return
  wait_for "\[MainScreen\] Tab 7 Configurações" 10
  sleep 1
  key Right Up Return
  wait_for "\[Search\] Opened" 10
  xdotool type --delay 120 "zzz"
  sleep 1
  shot 07-no-results
  key Escape Escape
  sleep 1
  shot 08-closed
}

e2e_run small search
