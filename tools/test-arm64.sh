#!/usr/bin/env bash
# The game on 64-bit ARM: installs what is missing (the arm64 builds of the libraries beside the
# desktop ones, the cross compiler, qemu-user), cross-builds the game with its window, the tools,
# every test and the benchmarks (optimised, no sanitizers, no SDL2_mixer sound output) and runs the
# whole suite under emulation. The suite also plays one seeded session on the x86-64 dev build and on
# the arm64 build and compares the saves, so the dev build's game and savedump are brought up to date
# first. JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="${JOBS:-$(nproc)}"

ARM64_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libbullet-dev librecast-dev libstb-dev
  libsdl2-dev libgles-dev libimgui-dev
)
HOST_PACKAGES=(g++-aarch64-linux-gnu qemu-user)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
# Another install may hold apt's locks for a while: wait for them, and try again a few times.
apt_get() {
  local try
  for try in 1 2 3 4 5 6; do
    if DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=120 "$@"; then return 0; fi
    echo "apt-get $1 failed (try $try), waiting"
    sleep 20
  done
  return 1
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${ARM64_PACKAGES[@]}"; do installed "$p:arm64" || missing+=("$p:arm64"); done
for p in "${HOST_PACKAGES[@]}"; do installed "$p" || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
  fi
  apt_get update
  # The arm64 packages must go in beside the desktop ones: refuse a plan that removes anything.
  plan=$(apt_get install -s "${missing[@]}")
  if grep -q '^Remv' <<<"$plan"; then
    echo "Installing ${missing[*]} would remove:" >&2
    grep '^Remv' <<<"$plan" >&2
    exit 1
  fi
  apt_get install -y "${missing[@]}"
fi

echo "== x86-64 dev build of the game and savedump (the other side of the save comparison)"
[ -f build/dev/CMakeCache.txt ] || cmake --preset dev >/dev/null
cmake --build --preset dev -j "$JOBS" --target grocer savedump

echo "== arm64 cross build"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$JOBS"
# The window is in the game binary: it must be an arm64 program, linked without SDL2_mixer.
grocer=build/arm64/frontend/grocer
aarch64-linux-gnu-readelf -h "$grocer" | grep -q 'Machine:.*AArch64' || {
  echo "$grocer is not an arm64 program" >&2
  exit 1
}
if aarch64-linux-gnu-readelf -d "$grocer" | grep -q 'SDL2_mixer'; then
  echo "$grocer links SDL2_mixer" >&2
  exit 1
fi

echo "== arm64 tests under qemu-aarch64"
ctest --preset arm64 -j "$JOBS"
