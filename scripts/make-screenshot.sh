#!/usr/bin/env bash
# Makes docs/screenshot.png: builds a sample project (a room laid out with a
# ceiling system from the sample product data), opens it in the program on
# a virtual X display and takes a picture of the screen.
#
#   scripts/make-screenshot.sh [build-dir]
#
# Needs a built tree (program and test_results_ui), Xvfb and ImageMagick.
#
#   scripts/make-screenshot.sh --manual [--language <Language>|all] [build-dir]
#
# Makes the screenshots of the user manual instead
# (docs/manual/<Language>/images/*.png, English unless told): the program runs
# offscreen on the same sample project in that manual's language and pictures
# each window the manual describes. Needs only the built tree.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
manual=""
language="English"
if [[ "${1:-}" == "--manual" ]]; then
  manual=1
  shift
  if [[ "${1:-}" == "--language" ]]; then
    language="${2:?--language needs a manual folder name, e.g. Deutch, or all}"
    shift 2
  fi
fi

# The program language of each manual folder (docs/manual/<Language>).
language_code() {
  case "$1" in
    English) echo ENG ;;
    Deutch) echo DEU ;;
    French) echo FRN ;;
    Spanish) echo SPA ;;
    Italy) echo ITA ;;
    Dutch) echo HOL ;;
    Polish) echo POL ;;
    Russian) echo RUS ;;
    Chinese) echo CHI ;;
    *) return 1 ;;
  esac
}
if [[ -n "$manual" && "$language" != "all" ]] && ! language_code "$language" >/dev/null; then
  echo "make-screenshot.sh: no manual language '$language'" >&2
  exit 1
fi
build="${1:-$root/build}"
out="$root/docs/screenshot.png"
work="$(mktemp -d)"
display=":$(( (RANDOM % 800) + 100 ))"
xvfb_pid=""
app_pid=""

cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The sample project, written by the test that checks it.
QT_QPA_PLATFORM=offscreen QUANTORA_SOURCE_DIR="$root" \
  QUANTORA_PROFILE="$work/build-profile.ini" \
  QUANTORA_SAMPLE_PROJECT="$work/Meeting room 2.quantora" \
  "$build/bin/test_results_ui" --gtest_filter='SampleProject.*' >/dev/null

# A profile of its own, with the program's start-up questions answered:
# this installation seen before, no start-up menu.
stamp="$(sed -n 's/^REINSTALLED=//p' "$build/share/quantora/setup.ini" | head -n 1)"
cat >"$work/profile.ini" <<INI
[GENERAL_OPTIONS]
REINSTALLED=$stamp
SHOWSTARTUPMENU=0
LANGUAGE_PROGRAM=ENG
INI

if [[ -n "$manual" ]]; then
  # The market of the sample project and the user's copy of the local prices,
  # as the first start leaves them.
  cat >>"$work/profile.ini" <<INI
[DATABASE_OPTIONS]
COUNTRY=United Kingdom
COUNTRY_LOCALIZED=United Kingdom
GRID_SYSTEMS_OFFER=EURO
INI
  user="$work/data/Quantora/Ceiling Quantora 3.2"
  mkdir -p "$user/DATA" "$work/config"
  cp "$build/share/quantora/local_data.db" "$user/DATA/"
  if [[ "$language" == "all" ]]; then
    languages=()
    for folder in "$root"/docs/manual/*/; do
      name="$(basename "$folder")"
      language_code "$name" >/dev/null && languages+=("$name")
    done
  else
    languages=("$language")
  fi
  for name in "${languages[@]}"; do
    # Each manual pictured with its own language pack.
    sed "s/^LANGUAGE_PROGRAM=.*/LANGUAGE_PROGRAM=$(language_code "$name")/" \
      "$work/profile.ini" >"$work/profile-$name.ini"
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" \
      XDG_CONFIG_HOME="$work/config" QUANTORA_PROFILE="$work/profile-$name.ini" \
      "$build/bin/quantora_manual_shots" "$work/Meeting room 2.quantora" \
      "$root/docs/manual/$name/images"
  done
  exit 0
fi

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

DISPLAY="$display" QUANTORA_PROFILE="$work/profile.ini" \
  "$build/bin/Quantora" "$work/Meeting room 2.quantora" >"$work/app.log" 2>&1 &
app_pid=$!
sleep "${QUANTORA_SCREENSHOT_WAIT:-6}"

mkdir -p "$(dirname "$out")"
DISPLAY="$display" import -window root "$out"
echo "wrote $out"
