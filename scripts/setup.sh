#!/usr/bin/env bash
# Installs every Debian package needed to build, test, benchmark and run Tuvora.
# Idempotent: packages already present are skipped without touching the network.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format ccache clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools qt6-httpserver-dev
  qt6-websockets-dev qt6-tools-dev libqt6opengl6-dev libgl-dev libglx-dev
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qttest qml6-module-qtquick-dialogs qml6-module-qtqml-statemachine
  qml6-module-qtquick-shapes qml6-module-qt-labs-platform
  qcoro-qt6-dev libsqlitecpp-dev libsqlite3-dev sqlite3 libsodium-dev libsimdjson-dev
  libvlc-dev libvlc-bin vlc-plugin-base vlc-bin
  ffmpeg libbenchmark-dev
  fonts-material-design-icons-iconfont fonts-roboto fonts-noto-color-emoji
  xvfb xauth xdotool imagemagick dbus
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
