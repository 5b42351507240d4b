#!/usr/bin/env bash
# The home pages by keys only: Home with its banner, streaming row and category rows, Filmes with
# the selector and an open category's grid, Séries and Kids; a banner and a row entry opened, and
# the focus back where it was after Escape; a row's title line and its see-all card open the category
# screen and Escape comes back to them. E2E_CATALOGUE=large runs it on the big catalogue.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

# The app logs each title and each category it opens; count them to see that one more was opened.
opened() { grep -c "${1:-\[ContentOpener\]}" "$E2E_WORK/app.log" || true; }
expect_opened() {
  for _ in $(seq 1 50); do
    [ "$(opened "${2:-}")" -gt "$1" ] && return 0
    sleep 0.1
  done
  echo "nothing was opened"; cat "$E2E_WORK/app.log"; return 1
}
categories() { opened "\[HomeTab\] Category"; }

e2e_main() {
  e2e_start_app
  # The banner takes the focus once its titles are in (a large catalogue's home maps take a few
  # seconds to build); before that Right lands on the first row that is there.
  wait_for "\[HomeTab\] all: [1-9][0-9]* banners" 30
  key Right
  sleep 2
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

  # The row's title line opens the whole category on its own screen; Escape comes back to it.
  before=$(categories)
  key Up Return
  expect_opened "$before" "\[HomeTab\] Category"
  sleep 1
  shot 05a-category-from-title
  key Escape
  sleep 1
  shot 05b-category-back-to-title
  # The see-all card after the row's posters does the same.
  before=$(categories)
  key Down Right Right Right Right Right Right Right Right Right Right Right Return
  expect_opened "$before" "\[HomeTab\] Category"
  sleep 1
  shot 05c-category-from-see-all
  key Escape
  sleep 1
  shot 05d-category-back-to-see-all
  # Back along the row to its first poster.
  key Left Left Left Left Left Left Left Left Left Left Left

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
