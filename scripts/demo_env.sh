# Sourced by the demo and the end-to-end runs: starts the demo provider and writes the app's
# configuration pointing every service at it.

# start_demo_provider PROVIDER_BIN CATALOGUE WORKDIR: sets demo_provider_pid and demo_base.
start_demo_provider() {
  local bin=$1 catalogue=$2 workdir=$3 port=""
  # The log exists before the provider starts: the loop below may read it before the child opens it.
  : >"$workdir/provider.log"
  "$bin" --port 0 --catalogue "$catalogue" --seed 1 >>"$workdir/provider.log" 2>&1 &
  demo_provider_pid=$!
  for _ in $(seq 1 600); do
    port=$(sed -n 's|^listening on http://127\.0\.0\.1:\([0-9]*\)$|\1|p' "$workdir/provider.log")
    [ -n "$port" ] && break
    if ! kill -0 "$demo_provider_pid" 2>/dev/null; then
      cat "$workdir/provider.log" >&2
      return 1
    fi
    sleep 0.1
  done
  [ -n "$port" ] || { echo "demo provider did not start" >&2; return 1; }
  demo_base="http://127.0.0.1:$port"
}

# write_demo_config BASE FILE DISPLAY_NAME: the demo account signs in by itself. The password is
# written plainly here; the app protects it in this file on first read.
write_demo_config() {
  local base=$1 file=$2 name=$3
  cat >"$file" <<JSON
{
  "profile": {
    "appToken": "demo-token",
    "appDisplayName": "$name",
    "appAlias": "",
    "dnsEntries": [{"id": 1, "name": "Servidor demo", "url": "$base"}],
    "autoLogin": true,
    "xtreamUsername": "demo",
    "xtreamPassword": "demo123"
  },
  "panelBaseUrl": "$base",
  "versionServiceUrl": "$base/api/v1/version",
  "versionToken": "demo-version-token",
  "tmdbApiBaseUrl": "$base/tmdb/3",
  "tmdbImageBaseUrl": "$base/tmdb-images",
  "tpdbBaseUrl": "$base/tpdb",
  "guideSiteBaseUrl": "$base/guia",
  "guideLogoBaseUrl": "$base/guia/assets",
  "defaultAdultPin": "5827"
}
JSON
}
