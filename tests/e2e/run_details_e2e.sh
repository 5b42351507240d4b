#!/usr/bin/env bash
# The title pages by keys only: a film's page from search with its copies, back with Escape; a
# series' page along its seasons with an episode played; an adult title's page from "+18"
# with its stream information, then its category and its filter dialog.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  e2e_open_search
  xdotool type --delay 120 "o"
  sleep 1
  # "FILMES", the first film: its page, a move along its copies, back to the results.
  key Down Right Right Return Down Return
  wait_for "\[MovieDetailScreen\] Ready" 20
  sleep 1
  shot 01-movie-page
  key Up Right
  shot 02-movie-variant-focused
  key Escape
  sleep 1
  shot 03-back-to-results

  # "SÉRIES", the first series: along its season chips, its first episode played, Escape back.
  key Up Right Return Down Return
  wait_for "\[SeriesDetailScreen\] Ready" 20
  sleep 1
  shot 04-series-page
  key Right Return
  sleep 2
  shot 05-series-season
  key Down Return
  wait_for "\[PlayerScreen\] Opened" 10
  sleep 2
  shot 06-episode-playing
  key Escape
  sleep 1
  shot 07-series-back
  key Escape
  sleep 1
  key Escape Escape
  sleep 1

  # "+18" behind the shipped PIN, the first title of its first row: the adult page and its sheet.
  key Escape Up
  sleep 1
  key Return
  sleep 1
  key 5 8 2 7
  wait_for "\[MainScreen\] Tab 6 +18" 10
  sleep 3
  shot 08-adult-tab
  # Past the two channel rows to the first film of the films' first row.
  key Down Down Down Down Down
  sleep 1
  shot 09-adult-film-focused
  key Return
  wait_for "\[AdultDetailScreen\] Ready" 20
  sleep 1
  shot 10-adult-page
  key Right Return
  sleep 1
  shot 11-adult-stream-info
  key Escape
  sleep 1
  key Escape
  sleep 1
  shot 12-adult-tab-back

  # The row's title line: the whole category and its filter dialog, which offers no filter for
  # its one title and closes with "Aplicar".
  key Up Return
  wait_for "\[HomeTab\] Category" 10
  wait_for "\[CategoryScreen\]" 20
  sleep 1
  shot 13-adult-category
  key Up Right Return
  sleep 1
  shot 14-filter-dialog
  key Return
  sleep 1
  shot 15-filter-closed
  key Escape
  sleep 1
  shot 16-adult-tab-after-category
}

e2e_run small details
