#!/usr/bin/env bash
# Signs in automatically through the preset account, walks the sidebar with key presses and opens
# "+18" with the PIN, keeping a screenshot of each step.
#   run_shell_e2e.sh TUVORA DEMO_PROVIDER SCREENSHOT_DIR
set -euo pipefail
app=$1
provider_bin=$2
shots=$3
mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d)
provider=""
cleanup() {
  [ -n "$provider" ] && kill "$provider" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$provider_bin" --port 0 --catalogue small >"$work/provider.log" 2>&1 &
provider=$!
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's|^listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$work/provider.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "demo provider did not start"; cat "$work/provider.log"; exit 1; }
base="http://127.0.0.1:$port"

cat >"$work/config.json" <<JSON
{
  "profile": {"appToken": "demo-token", "appDisplayName": "Tuvora E2E", "dnsEntries": [],
              "autoLogin": true, "xtreamUsername": "demo", "xtreamPassword": "demo123"},
  "panelBaseUrl": "$base",
  "versionServiceUrl": "$base/api/v1/version",
  "versionToken": "demo-version-token",
  "tmdbApiBaseUrl": "$base/tmdb/3",
  "tmdbImageBaseUrl": "$base/tmdb-images",
  "tpdbBaseUrl": "$base/tpdb",
  "guideSiteBaseUrl": "$base/guia",
  "guideLogoBaseUrl": "$base/guia/assets"
}
JSON

cat >"$work/drive.sh" <<'DRIVE'
#!/usr/bin/env bash
set -euo pipefail
app=$1; work=$2; shots=$3
cd "$work"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
QT_LOGGING_RULES="tuvora.*=true;tuvora.libvlc=false" "$app" --config "$work/config.json" >"$work/app.log" 2>&1 &
pid=$!
wait_for() { # pattern seconds
  for _ in $(seq 1 $(($2 * 10))); do
    grep -q "$1" "$work/app.log" && return 0
    kill -0 "$pid" 2>/dev/null || { echo "tuvora exited"; cat "$work/app.log"; return 1; }
    sleep 0.1
  done
  echo "timed out waiting for: $1"; cat "$work/app.log"; return 1
}
shot() { sleep 0.6; import -window root "$shots/$1.png"; }
key() { xdotool key --delay 150 "$@"; }

wait_for "\[MainScreen\] Shown" 60
window=$(xdotool search --sync --name "Tuvora E2E" | head -1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
shot 01-main-home

key Down Down Down Down Return
wait_for "\[MainScreen\] Tab 4 Canais" 10
shot 02-canais

key Left Down Return
wait_for "\[MainScreen\] Tab 5 Futebol" 10
key Left Down Return
sleep 1
shot 03-pin-gate
key 5 8 2 7
wait_for "\[MainScreen\] Tab 6 +18" 10
shot 04-adult

key Left Up Up Up Up Up Up Return
wait_for "\[MainScreen\] Tab 0 Home" 10
shot 05-back-home
kill "$pid"
wait "$pid" 2>/dev/null || true
DRIVE

xvfb-run -a -s "-screen 0 1600x900x24" bash "$work/drive.sh" "$app" "$work" "$shots"
ls "$shots"
echo "e2e shell: 1 passed, 0 failed"
