#!/usr/bin/env bash
# The live tab as a new user tries it, keys first, then the mouse: a group change after moving in
# the carousel plays the channel on screen; full screen's control row closed with Escape leaves a
# clear picture; the top bar by arrows; a star click only marks the favourite; the narrow layout
# by keys.
source "$(dirname "$(readlink -f "$0")")/e2e_lib.sh"

# last_group: the group the live tab shows now, from its log.
last_group() { sed -n 's/.*\[ChannelsTab\] Group \(.*\)$/\1/p' "$E2E_WORK/app.log" | tail -1; }
plays() { grep -c "\[ChannelsTab\] Playing" "$E2E_WORK/app.log" || true; }

e2e_main() {
  e2e_start_app
  key Down Down Down Down Return
  wait_for "\[ChannelsTab\] Channels shown" 60
  shot 01-live-tab

  # The steps that once left the card on the old group and played another channel.
  key Down Right Right Right Down Right Right Left Left Up Right
  sleep 1
  local group
  group=$(last_group)
  shot 02-next-group-card
  key Down Return
  wait_for "\[ChannelsTab\] Playing .* of group $group\$" 10
  shot 03-played-from-next-group

  # Full screen, the control row by an arrow, Escape: the veil goes by itself.
  key Up Up Return Right Right Right Return
  sleep 1
  key Right
  shot 04-fullscreen-row
  key Escape
  sleep 4
  shot 05-fullscreen-clear
  key Escape
  sleep 1

  # The top bar by arrows from the top of the tab, and back down.
  key Up
  shot 06-top-bar
  key Down Escape
  shot 07-back-to-sidebar

  # The mouse: a click on the star of the centred card marks it and plays nothing.
  local before
  before=$(plays)
  key Right Down Down
  eval "$(xdotool search --name "Tuvora E2E" getwindowgeometry --shell | head -5)"
  xdotool mousemove $((X + CARD_STAR_X)) $((Y + CARD_STAR_Y)) click 1
  sleep 1
  shot 08-star-clicked
  [ "$(plays)" = "$before" ] || { echo "a star click played a channel"; return 1; }

  # The narrow layout by keys: back to the sidebar, into the group column, a group, a channel.
  xdotool windowsize "$e2e_window" 720 800
  sleep 1
  key Escape Right Down Right Down Return
  wait_for "\[ChannelsTab\] Playing .* of group $(last_group)\$" 10
  [ "$(plays)" -gt "$before" ] || { echo "Enter in the narrow list played nothing"; return 1; }
  shot 09-narrow-played
}

# Where the centred card's star sits in a 1280 x 800 window: the carousel's row starts after the
# sidebar (144) and the now-playing panel (186), the card after the 30-wide arrow; the playing
# card is 240 wide.
CARD_STAR_X=$((144 + 186 + 30 + 4 + 240 - 18))
CARD_STAR_Y=$((75 + 534 + 8 + 52 + 12 + 36))

# E2E_CATALOGUE=large runs the same steps on the large catalogue.
e2e_run "${E2E_CATALOGUE:-medium}" live
