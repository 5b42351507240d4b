# Shared by the end-to-end runs: the real program against the demo provider on a virtual display,
# driven with real key presses and clicks, a screenshot kept for each step.
#   run_<feature>_e2e.sh TUVORA DEMO_PROVIDER SCREENSHOT_DIR
# A run script sources this file, defines e2e_main (the steps, on the virtual display) and calls
# e2e_run CATALOGUE NAME.
set -euo pipefail
e2e_app=$1
e2e_provider_bin=$2
e2e_shots=$3
e2e_script=$(readlink -f "$0")
source "$(dirname "$e2e_script")/../../scripts/demo_env.sh"

# e2e_run CATALOGUE NAME: starts the provider, then runs e2e_main under Xvfb (1600x900).
e2e_run() {
  local catalogue=$1 name=$2
  if [ -n "${E2E_WORK:-}" ]; then
    e2e_main
    return
  fi
  mkdir -p "$e2e_shots"
  rm -f "$e2e_shots"/*.png
  E2E_WORK=$(mktemp -d)
  export E2E_WORK
  demo_provider_pid=""
  trap '[ -n "$demo_provider_pid" ] && kill "$demo_provider_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$E2E_WORK"' EXIT
  start_demo_provider "$e2e_provider_bin" "$catalogue" "$E2E_WORK"
  export E2E_BASE=$demo_base
  write_demo_config "$demo_base" "$E2E_WORK/config.json" "Tuvora E2E"
  xvfb-run -a -s "-screen 0 1600x900x24" bash "$e2e_script" "$e2e_app" "$e2e_provider_bin" "$e2e_shots"
  ls "$e2e_shots"
  echo "e2e $name: 1 passed, 0 failed"
}

# Starts the app signed in by the preset account and waits for the main screen.
e2e_start_app() {
  e2e_launch_app
  wait_for "\[MainScreen\] Shown" 60
  e2e_activate_window
}

# Starts the app in the background, its log in $E2E_WORK/app.log.
e2e_launch_app() {
  cd "$E2E_WORK"
  export HOME="$E2E_WORK/home" XDG_RUNTIME_DIR="$E2E_WORK/runtime"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  QT_LOGGING_RULES="tuvora.*=true;tuvora.libvlc=false" "$e2e_app" --config "$E2E_WORK/config.json" \
    >"$E2E_WORK/app.log" 2>&1 &
  e2e_pid=$!
  trap 'kill "$e2e_pid" 2>/dev/null; wait 2>/dev/null || true' EXIT
}

e2e_activate_window() {
  e2e_window=$(xdotool search --sync --name "Tuvora E2E" | head -1)
  xdotool windowactivate --sync "$e2e_window" 2>/dev/null || xdotool windowfocus --sync "$e2e_window"
}

# wait_for PATTERN SECONDS: waits for a line of the app's log.
wait_for() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -q "$1" "$E2E_WORK/app.log" && return 0
    kill -0 "$e2e_pid" 2>/dev/null || { echo "tuvora exited"; cat "$E2E_WORK/app.log"; return 1; }
    sleep 0.1
  done
  echo "timed out waiting for: $1"
  cat "$E2E_WORK/app.log"
  return 1
}
shot() { sleep 0.6; import -window root "$e2e_shots/$1.png"; }
key() { xdotool key --delay 150 "$@"; }

# From the start page by keys: the settings tab, then Up from its first row to the top bar's search
# button, which opens the search page.
e2e_open_search() {
  key Down Down Down Down Down Down Down Return
  wait_for "\[MainScreen\] Tab 7 Configurações" 10
  key Right Up Return
  wait_for "\[Search\] Opened" 10
}
