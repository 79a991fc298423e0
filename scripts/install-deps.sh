#!/usr/bin/env bash
# Installs the Debian packages Wordloom needs to build, test and rebuild its content; does nothing when all are present.
# --measure adds what the scripts in tools/measure need.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ make cmake ninja-build pkg-config git
  # fuzz targets (make fuzz): clang with libFuzzer and the sanitizer runtimes
  clang
  # engine libraries
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev libcli11-dev
  # video clips (decoded by the clip decoder program) and the voices' lip-sync envelope (OGG)
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libvorbis-dev
  # packaging (make package: CPack reads the library dependencies with dpkg-shlibdeps)
  dpkg-dev file
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # content tools (word lists, glosses, sound, sprites, fonts)
  python3 python3-pil scowl wordnet-base hunspell-en-us hunspell-en-gb hunspell-en-ca hunspell-en-au sox fonts-comfortaa fonts-quicksand
  # story assets: the clips are encoded with ffmpeg, the character's voice is spoken by espeak-ng
  ffmpeg espeak-ng
)

# tools/measure/ (not needed by the build or the tests): a virtual display, window look-up, peak RSS, a fresh root
if [ "${1:-}" = "--measure" ]; then
  PACKAGES+=(xvfb xauth x11-utils libx11-dev time debootstrap)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
