#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Sourced by scripts/play, scripts/test, scripts/fuzz and scripts/determinism.
# Usage: zemra_install_deps [extra packages...]

ZEMRA_PACKAGES=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  dpkg-dev libfreetype-dev libharfbuzz-dev libvorbis-dev libpng-dev libjpeg62-turbo-dev
  libsqlite3-dev fonts-dejavu-core nlohmann-json3-dev
  libinih-dev libutfcpp-dev libcli11-dev
  libssl-dev python3
  sox
  desktop-file-utils appstream man-db
  libcairo2-dev poppler-utils fonts-dejavu-extra
)

# zemra_missing PACKAGE...: those of the packages that are not installed,
# one a line.
zemra_missing() {
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      echo "$pkg"
    fi
  done
}

zemra_install_deps() {
  local missing=()
  mapfile -t missing < <(zemra_missing "${ZEMRA_PACKAGES[@]}" "$@")
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: need root or sudo to install: ${missing[*]}" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || return 1
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

zemra_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}

# zemra_build DIR [cmake args...]: configure (once) and build into DIR.
zemra_build() {
  local dir=$1
  shift
  cmake -S "$ZEMRA_ROOT" -B "$ZEMRA_ROOT/$dir" "$@" >/dev/null || return 1
  cmake --build "$ZEMRA_ROOT/$dir" -j "$(zemra_jobs)" || return 1
}
