#!/usr/bin/env bash
# The full-window player by keys only: a film with four copies found in search, "Assistir", another
# copy chosen in the player's chip row; then a series' first episode, "Próximo episódio" and an
# episode chosen in the picker. Each step is checked in the app log (the player and what it plays).
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

# lines PATTERN: how many lines of the app log match.
lines() { grep -c "$1" "$E2E_WORK/app.log" || true; }
# wait_lines PATTERN COUNT SECONDS: waits until COUNT lines match.
wait_lines() {
  for _ in $(seq 1 $(($3 * 10))); do
    [ "$(lines "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "timed out waiting for $2 lines of: $1"
  cat "$E2E_WORK/app.log"
  return 1
}
# The entry the newest player of the screen plays.
last_played() { grep -o "\[PlayerScreen\] Player [0-9]* on .*" "$E2E_WORK/app.log" | tail -1 | sed 's/.* on //'; }
# played_next COUNT PREVIOUS SHOT: waits for the screen's COUNT-th player, checks that it plays
# another entry than PREVIOUS, waits for its playback and for the controls to hide (3 s), shows them
# again with Down and keeps a screenshot. Sets $played to the entry it plays.
played_next() {
  wait_lines "\[PlayerScreen\] Player [0-9]* on" "$1" 15
  played=$(last_played)
  [ "$played" != "$2" ] || { echo "the same entry plays again: $played"; return 1; }
  wait_lines "\[PlayerScreen\] Playing" "$1" 30
  sleep 3.5
  key Down
  shot "$3"
}

e2e_main() {
  e2e_start_app
  # Search from the top bar (Up from the settings tab's first row).
  key Down Down Down Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 7 Configurações" 10
  key Right Up Return
  wait_for "\[Search\] Opened" 10
  xdotool type --delay 120 "matrix"
  sleep 1

  # "FILMES", the film's poster, its page, "Assistir".
  key Down Right Right Return Down Return
  wait_for "\[Search\] Open movie Matrix" 10
  wait_for "\[MovieDetailScreen\] Ready" 20
  sleep 1
  shot 01-film-page
  key Return
  wait_for "\[PlayerScreen\] Opened" 10
  played_next 1 "" 02-film-playing
  first=$played
  # The controls are shown: Down reaches the buttons, Up climbs over the seek bar to the chips,
  # Right moves to the next copy, Enter plays it.
  key Down Up Up Right Return
  played_next 2 "$first" 03-other-copy-playing
  echo "copies: '$first' then '$played'"

  # Back to the page, then to the results; Up to the chips and the field, a series.
  key Escape
  sleep 1
  key Escape
  sleep 1
  key Up Up ctrl+a
  xdotool type --delay 120 "breaking"
  sleep 1
  key Down Right Return Down Return
  wait_for "\[Search\] Open series Breaking Bad" 10
  # The page focuses its first season chip once loaded; Down reaches the first episode.
  sleep 3
  shot 04-series-page
  key Down Return
  played_next 3 "$played" 05-episode-playing
  episode1=$played

  # "Próximo episódio": Down to the buttons, Right from play/pause to it.
  key Down Right Return
  played_next 4 "$episode1" 06-next-episode-playing
  episode2=$played

  # "Episódios": the picker opens on the episode playing; Down and Enter play the one after.
  key Down Right Right Return
  sleep 1
  shot 07-picker
  key Down Return
  played_next 5 "$episode2" 08-picked-episode-playing
  echo "episodes: '$episode1', '$episode2', '$played'"

  key Escape
  sleep 1
  shot 09-back-to-series
  grep "\[PlayerScreen\]" "$E2E_WORK/app.log"
}

e2e_run small player
