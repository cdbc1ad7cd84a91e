#!/usr/bin/env bash
# Runs one fuzz program on its corpus with the libFuzzer options given, and
# fails when the run found anything. Run with -fork and -ignore_crashes=1,
# libFuzzer itself ends with status 0 whatever its workers found, and a
# seed that fails a check as the corpus is first read is not even counted
# ("crash: 0"): it leaves only a file. This script gives the files a folder
# of their own, tells when they grow, and after the run lists them, each
# crash with what the program says when it reads it again, and the
# keep-going report (ROOM_REDRAWN_REPORT, unless set already); then it ends
# with status 1. Inputs libFuzzer only found slow (its slow-unit files) are
# listed apart, as slow: they stop no check, and alone they do not fail the
# run. A program that did not start (libFuzzer's first line, "INFO: Seed:",
# never came: a program not found or not built for fuzzing, a library
# missing) or that ended with an error and left nothing (a corpus folder not
# there, an option it refused) fuzzed nothing: the script says so and ends
# with status 2. Status 0 means that the program ran and found nothing.
#
#   tests/fuzz/run-fuzz.sh <program> <corpus folder> [libFuzzer options...]
#
# The findings go to a new folder beside the corpus, <corpus>.findings.XXXX,
# removed again when the run found nothing.
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 <program> <corpus folder> [libFuzzer options...]" >&2
  exit 2
fi
program=$1
corpus=${2%/}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
findings=$(mktemp -d "$corpus.findings.XXXX") || exit 2
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/lsan.supp}
export ROOM_REDRAWN_REPORT=${ROOM_REDRAWN_REPORT:-$findings/report.txt}

# While it runs, a line whenever the findings grow: a long run with
# -ignore_crashes=1 goes on past them.
(
  last=0
  while sleep 10; do
    n=$(find "$findings" -type f ! -name report.txt | wc -l)
    lines=0
    [ -f "$ROOM_REDRAWN_REPORT" ] && lines=$(wc -l <"$ROOM_REDRAWN_REPORT")
    if [ $((n + lines)) -ne $last ]; then
      echo "run-fuzz: so far $n input(s) found and $lines report line(s), in $findings" >&2
      last=$((n + lines))
    fi
  done
) &
watcher=$!
# The program's error output is shown as it comes and looked through for
# libFuzzer's first line.
exec 3>&1
"$program" -artifact_prefix="$findings/" "$@" "$corpus" 2>&1 1>&3 3>&- |
  tee /dev/stderr | grep -c -e '^INFO: Seed:' >"$findings.started"
status=${PIPESTATUS[0]}
exec 3>&-
started=$(cat "$findings.started" 2>/dev/null || echo 0)
rm -f "$findings.started"
kill "$watcher" 2>/dev/null

shopt -s nullglob
files=("$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*)
slow=("$findings"/slow-unit-*)
report=()
[ -s "$ROOM_REDRAWN_REPORT" ] && report=("$ROOM_REDRAWN_REPORT")
if [ ${#slow[@]} -gt 0 ]; then
  echo
  echo "run-fuzz: ${#slow[@]} slow input(s), which stop no check, in $findings"
  for f in "${slow[@]}"; do echo "== $f"; done
fi
if [ ${#files[@]} -eq 0 ] && [ ${#report[@]} -eq 0 ]; then
  [ ${#slow[@]} -eq 0 ] && rmdir "$findings" 2>/dev/null
  if [ "${started:-0}" -eq 0 ]; then
    echo "run-fuzz: $program DID NOT RUN (exit status $status, no libFuzzer start line): nothing was fuzzed"
    exit 2
  fi
  if [ $status -ne 0 ]; then
    echo "run-fuzz: $program ENDED WITH AN ERROR (exit status $status) and left nothing: the run did not go through"
    exit 2
  fi
  echo "run-fuzz: nothing found that stops a check"
  exit 0
fi
echo
echo "run-fuzz: FOUND ${#files[@]} input(s) that stop $program, in $findings"
for f in "${files[@]}"; do
  echo "== $f"
  case $(basename "$f") in
    crash-* | leak-*)
      "$program" "$f" 2>&1 | grep -v -e '^INFO:' -e '^Running:' -e '^Executed' | head -n 20
      ;;
  esac
done
if [ ${#report[@]} -gt 0 ]; then
  echo "== the keep-going report, $ROOM_REDRAWN_REPORT: $(wc -l <"$ROOM_REDRAWN_REPORT") line(s)"
  cut -c 1-400 "$ROOM_REDRAWN_REPORT" | head -n 20
fi
exit 1
