#!/usr/bin/env bash
# Builds the SDL2 libraries the game links statically (SDL2, SDL2_ttf,
# SDL2_mixer, SDL2_image) from Debian's source packages of the installed
# versions, with only the parts the game uses:
#   SDL2        video, audio and input back ends loaded when first used
#               (X11, Wayland, PulseAudio, ALSA ... are not linked);
#   SDL2_ttf    FreeType and HarfBuzz from the system, as Debian's build;
#   SDL2_mixer  Ogg Vorbis (libvorbisfile, the decoder Debian's build uses)
#               and WAVE only: no FLAC, MOD, MIDI, MP3 or Opus;
#   SDL2_image  PNG and JPEG (libpng and libjpeg, as Debian's build), load
#               and save: no TIFF, WebP, AVIF, SVG ...
# The sources come through a private apt source list in WORK; the system's
# apt configuration is left alone. Each library is built once: a stamp under
# PREFIX names its version and flags, and a second run with the same ones
# rebuilds nothing.
#
# Usage: scripts/lean-libs.sh PREFIX [CMAKE_ARG ...]
#   PREFIX     where the libraries, headers and CMake files are installed
#   CMAKE_ARG  passed to every library's configure step after the lean
#              flags (for example a toolchain file for another target, or
#              -DSDL2MIXER_VORBIS=STB for the built-in Vorbis decoder)
# WORK (default PREFIX/../deps-work) holds the sources and build folders.
set -euo pipefail

# lean_source_version PACKAGE: the Debian source version of an installed
# binary package (the source package is built at exactly that version).
lean_source_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# lean_source_name PACKAGE: the name of its source package.
lean_source_name() {
  local name
  name=$(dpkg-query -W -f='${source:Package}' "$1")
  echo "${name%% *}"
}

# lean_apt WORK ARG...: apt-get with the private source list of WORK.
lean_apt() {
  local work=$1
  shift
  apt-get -o Dir::Etc::SourceList="$work/apt/sources.list" \
    -o Dir::Etc::SourceParts="$work/apt/sources.list.d" \
    -o Dir::State::Lists="$work/apt/lists" \
    -o Dir::Cache="$work/apt/cache" \
    -o APT::Sandbox::User="$(id -un)" "$@"
}

# lean_fetch_source WORK SOURCE VERSION: unpacks Debian's source package
# SOURCE=VERSION into WORK/src/SOURCE-VERSION (once) and prints that path.
lean_fetch_source() {
  local work=$1 source=$2 version=$3
  local dir="$work/src/$source-$version"
  if [ -f "$dir/.unpacked" ]; then
    echo "$dir"
    return 0
  fi
  mkdir -p "$work/apt/lists/partial" "$work/apt/sources.list.d" "$work/apt/cache" "$work/download"
  if [ ! -f "$work/apt/sources.list" ]; then
    printf '%s\n' \
      "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" \
      "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main" \
      "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main" \
      >"$work/apt/sources.list"
  fi
  if ! ls "$work/apt/lists/"*Sources* >/dev/null 2>&1; then
    lean_apt "$work" update -qq >&2
  fi
  (cd "$work/download" && lean_apt "$work" source --download-only -qq "$source=$version" >&2)
  rm -rf "$dir"
  mkdir -p "$work/src"
  dpkg-source --no-check -x "$work/download/${source}_${version#*:}.dsc" "$dir" >&2
  touch "$dir/.unpacked"
  echo "$dir"
}

# lean_jobs: the parallel jobs of a build, $ZEMRA_JOBS or every processor.
lean_jobs() {
  echo "${ZEMRA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

# lean_build_cmake NAME PREFIX WORK SOURCE_DIR CMAKE_ARG...: configures,
# builds and installs one library into PREFIX unless its stamp (name and
# flags) is already there.
lean_build_cmake() {
  local name=$1 prefix=$2 work=$3 src=$4
  shift 4
  local stamp
  stamp="$prefix/.built-$name-$(printf '%s\n' "$(basename "$src")" "$@" | sha1sum | cut -c1-12)"
  if [ -f "$stamp" ]; then
    return 0
  fi
  echo "Building lean $name from $(basename "$src")" >&2
  local build="$work/build/$name"
  rm -rf "$build"
  mkdir -p "$work/build"
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" >"$build.log" 2>&1 ||
    { tail -20 "$build.log" >&2; return 1; }
  cmake --build "$build" -j "$(lean_jobs)" >>"$build.log" 2>&1 ||
    { tail -20 "$build.log" >&2; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -20 "$build.log" >&2; return 1; }
  rm -f "$prefix/.built-$name-"*
  touch "$stamp"
}

# lean_library NAME DEV_PACKAGE PREFIX WORK CMAKE_ARG...: the source of the
# installed DEV_PACKAGE, built with the given flags.
lean_library() {
  local name=$1 dev=$2 prefix=$3 work=$4
  shift 4
  local src
  src=$(lean_fetch_source "$work" "$(lean_source_name "$dev")" "$(lean_source_version "$dev")")
  lean_build_cmake "$name" "$prefix" "$work" "$src" "$@"
}

lean_build_sdl2() {
  local prefix=$1 work=$2
  shift 2
  lean_library SDL2 libsdl2-dev "$prefix" "$work" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
    -DSDL_DEPS_SHARED=ON "$@"
}

lean_build_sdl2_ttf() {
  local prefix=$1 work=$2
  shift 2
  lean_library SDL2_ttf libsdl2-ttf-dev "$prefix" "$work" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON "$@"
}

lean_build_sdl2_mixer() {
  local prefix=$1 work=$2
  shift 2
  lean_library SDL2_mixer libsdl2-mixer-dev "$prefix" "$work" \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF "$@"
}

lean_build_sdl2_image() {
  local prefix=$1 work=$2
  shift 2
  local formats=(AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV)
  local off=()
  local format
  for format in "${formats[@]}"; do
    off+=("-DSDL2IMAGE_$format=OFF")
  done
  lean_library SDL2_image libsdl2-image-dev "$prefix" "$work" \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF "${off[@]}" \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_JPG_SAVE=ON "$@"
}

# The libraries below serve the builds for other targets (the browser's),
# where no Debian package offers them: the system's are used on the desktop.

# FreeType as Debian builds it (no HarfBuzz, bzip2 or Brotli) and, as no
# compressed font is read, without zlib and PNG either.
lean_build_freetype() {
  local prefix=$1 work=$2
  shift 2
  lean_library freetype libfreetype-dev "$prefix" "$work" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON "$@"
}

# HarfBuzz on FreeType, with its own Unicode tables (the default of
# Debian's build too), so SDL2_ttf shapes text as on the desktop.
lean_build_harfbuzz() {
  local prefix=$1 work=$2
  shift 2
  lean_library harfbuzz libharfbuzz-dev "$prefix" "$work" \
    -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF "$@"
}

# lean_build_sqlite PREFIX WORK CC AR [FLAG ...]: SQLite's amalgamation,
# made from Debian's source with the host's tools (tclsh), compiled by CC
# with the flags into a static library with its header.
lean_build_sqlite() {
  local prefix=$1 work=$2 cc=$3 ar=$4
  shift 4
  local src
  src=$(lean_fetch_source "$work" "$(lean_source_name libsqlite3-dev)" "$(lean_source_version libsqlite3-dev)")
  local flags=(-O2 -DSQLITE_OMIT_LOAD_EXTENSION "$@")
  local stamp
  stamp="$prefix/.built-sqlite3-$(printf '%s\n' "$(basename "$src")" "$cc" "${flags[@]}" | sha1sum | cut -c1-12)"
  if [ -f "$stamp" ]; then
    return 0
  fi
  echo "Building lean sqlite3 from $(basename "$src")" >&2
  local build="$work/build/sqlite3"
  rm -rf "$build"
  mkdir -p "$build" "$prefix/lib" "$prefix/include"
  (cd "$build" && "$src/configure" --disable-tcl >"$build.log" 2>&1 && make sqlite3.c >>"$build.log" 2>&1) ||
    { tail -20 "$build.log" >&2; return 1; }
  "$cc" "${flags[@]}" -c "$build/sqlite3.c" -o "$build/sqlite3.o" >>"$build.log" 2>&1 ||
    { tail -20 "$build.log" >&2; return 1; }
  rm -f "$prefix/lib/libsqlite3.a"
  "$ar" rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
  cp "$build/sqlite3.h" "$prefix/include/"
  mkdir -p "$prefix/lib/pkgconfig"
  printf '%s\n' 'Name: SQLite' 'Description: SQL database engine' "Version: $(cat "$src/VERSION")" \
    "Libs: -L$prefix/lib -lsqlite3" "Cflags: -I$prefix/include" >"$prefix/lib/pkgconfig/sqlite3.pc"
  rm -f "$prefix/.built-sqlite3-"*
  touch "$stamp"
}

# lean_libs PREFIX [CMAKE_ARG ...]: all four, SDL2 first (the others build
# against it).
lean_libs() {
  local prefix=$1
  shift
  mkdir -p "$prefix"
  prefix=$(cd "$prefix" && pwd)
  local work=${WORK:-$prefix/../deps-work}
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  lean_build_sdl2 "$prefix" "$work" "$@"
  lean_build_sdl2_ttf "$prefix" "$work" "$@"
  lean_build_sdl2_mixer "$prefix" "$work" "$@"
  lean_build_sdl2_image "$prefix" "$work" "$@"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  if [ $# -lt 1 ]; then
    sed -n '2,24p' "$0" >&2
    exit 2
  fi
  lean_libs "$@"
fi
