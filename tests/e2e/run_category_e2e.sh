#!/usr/bin/env bash
# An adult category with its filters by keys only: "+18" behind the shipped PIN, a films row's title
# line opening the whole category, a quality chosen in the filter dialog and applied, back with Escape.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  key Down Down Down Down Down Down Return
  sleep 1
  key 5 8 2 7
  wait_for "\[MainScreen\] Tab 6 +18" 10
  sleep 3
  key Right Down Down Down Down Down Up
  sleep 1
  shot 01-films-row-title
  key Return
  wait_for "\[HomeTab\] Category" 10
  wait_for "\[CategoryScreen\]" 20
  sleep 1
  shot 02-category
  key Up Right Return
  sleep 1
  shot 03-filter-dialog
  key Return
  sleep 1
  shot 04-quality-chosen
  key Down Down Right Return
  wait_for "\[CategoryScreen\].*" 5
  sleep 1
  shot 05-filter-applied
  key Escape
  sleep 1
  shot 06-back-to-row
}

e2e_run medium category
