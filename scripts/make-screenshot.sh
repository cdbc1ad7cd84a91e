#!/usr/bin/env bash
# Makes docs/screenshot.png: builds a sample project (a room laid out with a
# ceiling system from the sample product data), opens it in the program on
# a virtual X display and takes a picture of the screen.
#
#   scripts/make-screenshot.sh [build-dir]
#
# Needs a built tree (program and test_results_ui), Xvfb and ImageMagick.
#
#   scripts/make-screenshot.sh --manual [--language <Language>|all] [--out <folder>] [build-dir]
#
# Makes the screenshots of the user manual instead
# (docs/manual/<Language>/images/*.png, English unless told; with --out,
# <folder>/<Language>/*.png): the program runs offscreen on the same sample
# project and pictures each window the manual describes. Each manual is
# pictured as its readers see the program: started for the first time in
# the language's locale, which chooses the language, the number format and
# the market. Needs only the built tree.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
manual=""
language="English"
out_root=""
if [[ "${1:-}" == "--manual" ]]; then
  manual=1
  shift
  if [[ "${1:-}" == "--language" ]]; then
    language="${2:?--language needs a manual folder name, e.g. Deutch, or all}"
    shift 2
  fi
  if [[ "${1:-}" == "--out" ]]; then
    out_root="${2:?--out needs a folder}"
    shift 2
  fi
fi

# The locale of each manual folder's language (docs/manual/<Language>).
manual_locale() {
  case "$1" in
    English) echo en_GB ;;
    Deutch) echo de_DE ;;
    French) echo fr_FR ;;
    Spanish) echo es_ES ;;
    Italy) echo it_IT ;;
    Dutch) echo nl_NL ;;
    Polish) echo pl_PL ;;
    Russian) echo ru_RU ;;
    Chinese) echo zh_CN ;;
    *) return 1 ;;
  esac
}
if [[ -n "$manual" && "$language" != "all" ]] && ! manual_locale "$language" >/dev/null; then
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
  if [[ "$language" == "all" ]]; then
    languages=()
    for folder in "$root"/docs/manual/*/; do
      name="$(basename "$folder")"
      manual_locale "$name" >/dev/null && languages+=("$name")
    done
  else
    languages=("$language")
  fi
  for name in "${languages[@]}"; do
    # A first start in the language's locale, with a profile and user
    # folders of its own: the first-start wizard (answered by the tool)
    # takes the language, the market and its data from the locale, and the
    # numbers are written in the locale's format.
    locale="$(manual_locale "$name")"
    mkdir -p "$work/$name/data" "$work/$name/config"
    printf '[GENERAL_OPTIONS]\nSHOWSTARTUPMENU=0\n' >"$work/$name/profile.ini"
    images="$root/docs/manual/$name/images"
    [[ -n "$out_root" ]] && images="$out_root/$name"
    env -u LANGUAGE LANG="$locale.UTF-8" LC_ALL="$locale.UTF-8" QT_QPA_PLATFORM=offscreen \
      XDG_DATA_HOME="$work/$name/data" XDG_CONFIG_HOME="$work/$name/config" \
      QUANTORA_PROFILE="$work/$name/profile.ini" \
      "$build/bin/quantora_manual_shots" "$work/Meeting room 2.quantora" "$images"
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
