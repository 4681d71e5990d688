#!/usr/bin/env bash
# Installs what the build needs, only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev librsvg2-dev
  libsdl2-mixer-dev  # sound: clips are synthesised in the game and mixed by SDL2_mixer
  libcpp-httplib-dev libssl-dev libfmt-dev zlib1g-dev
  libboost-dev  # the game-server stand-in's HTTP layer (Beast on Asio, headers only)
  fonts-dejavu-core ccache
  clang python3  # a second compiler's syntax check of every translation unit (a CTest case)
  libpcre2-dev  # validation patterns from the configuration: a dialect near theirs, with a match limit
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Item and icon art: emoji SVGs, kept in a git-ignored cache.
root="$(cd "$(dirname "$0")/.." && pwd)"
art_cache="$root/.cache/twemoji"
if [ ! -f "$art_cache/node_modules/@twemoji/svg/package.json" ] && command -v npm >/dev/null 2>&1; then
  echo "install-deps: fetching emoji art"
  mkdir -p "$art_cache"
  if ! (cd "$art_cache" && npm install --silent --no-audit --no-fund --prefix . @twemoji/svg@15.0.0 >/dev/null 2>&1); then
    echo "install-deps: emoji art unavailable; sprites fall back to generated tiles" >&2
  fi
fi
