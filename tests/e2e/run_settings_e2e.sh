#!/usr/bin/env bash
# The settings tab by keys: the account sheet from the top bar, hiding a live category (gone from
# "Canais"), and a new adult PIN (three digits refused first) that still opens "+18" after a restart.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

e2e_main() {
  e2e_start_app
  key Down Down Down Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 7 Configurações" 10
  # Up from the tab's first row to the top bar, along it to the profile button.
  key Right Up Right Right Return
  sleep 2
  shot 01-profile-sheet
  key Escape
  sleep 1
  shot 02-profile-closed

  # Down from the top bar into the tab's first row.
  key Down
  shot 03-settings

  # "Categorias ocultas": the first live group, "4K | UHD", hidden with Enter.
  key Down Down Return
  wait_for "\[SettingsTab\] Hidden categories" 10
  key Down Return
  sleep 1
  shot 04-hidden-categories
  key Escape
  sleep 1
  shot 05-settings-one-hidden

  # "PIN +18": the gate with the shipped PIN, then three digits and "Salvar", refused.
  key Down Return
  sleep 1
  key 5 8 2 7
  sleep 1
  key 1 2 3 Down Return
  sleep 1
  shot 06-pin-three-digits
  key Up 4 Down Return
  wait_for "\[SettingsTab\] PIN +18 changed" 10
  shot 07-pin-changed

  # "Canais" no longer offers the hidden group.
  key Left Up Up Up Return
  wait_for "\[MainScreen\] Tab 4 Canais" 10
  sleep 2
  shot 08-canais-without-hidden-group

  # After a restart the new PIN opens "+18".
  kill "$e2e_pid"
  wait "$e2e_pid" 2>/dev/null || true
  e2e_start_app
  key Down Down Down Down Down Down Return
  sleep 1
  key 1 2 3 4
  wait_for "\[MainScreen\] Tab 6 +18" 10
  shot 09-adult-after-restart
}

e2e_run small settings
