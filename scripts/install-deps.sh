#!/usr/bin/env bash
# Installs the Debian 12 packages Quantora needs to build, test and run.
# Only missing packages are installed. Runs apt-get directly as root, through sudo otherwise.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang-format  # make format-check
  clang libclang-rt-14-dev  # make clang: the tree and its fuzz programs built with clang
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6svg6 libqt6printsupport6 libgl-dev qtkeychain-qt6-dev
  qt6-multimedia-dev  # the acoustic pages play their demonstration sounds through QSoundEffect
  libx11-dev  # the status bar reads Caps, Num and Scroll Lock from the X server
  libsqlite3-dev sqlite3
  libcurl4-openssl-dev
  libgif-dev  # the acoustic chart saved as GIF (Qt writes no GIF)
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  valgrind  # the benchmark's instruction counts (bench/count-instructions.sh)
  libboost-dev  # Boost.Geometry: columns a DXF import joins; Boost.Multiprecision: the tests' exact oracle
  libdxflib-dev  # only bench_dxf_reader, which compares the DXF import with dxflib
  locales
  qt6-translations-l10n  # Qt's own dialogs and buttons in the program language
  fonts-liberation2 fonts-noto-cjk  # stand-ins for Arial and SimSun, the faces the program names
  poppler-utils  # pdftotext: the tests read the text of the built manuals back
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma, so the tests can show that numbers in files
# and texts never follow the process locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "de_DE.UTF-8 could not be made; one test will be skipped"
fi
