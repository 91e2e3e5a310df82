#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake g++ clang-format pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libbullet-dev librecast-dev nlohmann-json3-dev libglm-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libimgui-dev
  libgl1-mesa-dri fonts-noto-cjk xvfb xauth
  strace clang libclang-rt-14-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
