#!/usr/bin/env bash
# The home pages by keys only: Home with its banner, streaming row and category rows, Filmes with
# the selector and an open category's grid, Séries and Kids; a banner and a row entry opened, and
# the focus back where it was after Escape. E2E_CATALOGUE=large runs it on the big catalogue.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

# The app logs each title it opens; count them to see that one more was opened.
opened() { grep -c "\[ContentOpener\]" "$E2E_WORK/app.log" || true; }
expect_opened() {
  for _ in $(seq 1 50); do
    [ "$(opened)" -gt "$1" ] && return 0
    sleep 0.1
  done
  echo "nothing was opened"; cat "$E2E_WORK/app.log"; return 1
}

e2e_main() {
  e2e_start_app
  key Right
  # A large catalogue's home maps take a few seconds to build.
  sleep 3
  [ "${E2E_CATALOGUE:-small}" = small ] || sleep 8
  shot 01-home-banner

  # The banner has the focus: Enter opens the title on it, Escape comes back to the banner.
  before=$(opened)
  key Return
  expect_opened "$before"
  shot 02-banner-opened
  key Escape
  sleep 1
  shot 03-banner-back

  # Down through today's football strip, the streaming row and the first category's title to its
  # first poster.
  key Down Down Down Down
  shot 04-home-rows
  before=$(opened)
  key Return
  expect_opened "$before"
  key Escape
  sleep 1
  shot 05-row-back

  # Filmes: the selector, a category opened in the grid, a move in the grid, "Todas" again.
  key Left Left Left Left Down Return
  wait_for "\[MainScreen\] Tab 1 Filmes" 10
  sleep 2
  shot 06-filmes
  key Down Right Right
  sleep 1
  shot 07-filmes-grid
  key Down Right Down
  shot 08-filmes-grid-moved
  key Up Up Up Left Left
  sleep 1
  shot 09-filmes-todas

  key Left Left Down Return
  wait_for "\[MainScreen\] Tab 2 Séries" 10
  sleep 2
  shot 10-series
  # The banner keeps Left for its pages: the selector's "Todas" leads back to the sidebar.
  key Down Left Down Return
  wait_for "\[MainScreen\] Tab 3 Kids" 10
  sleep 2
  shot 11-kids
}

e2e_run "${E2E_CATALOGUE:-small}" home
