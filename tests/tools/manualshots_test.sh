#!/usr/bin/env bash
# The manual's pictures show each language as a first start in its locale
# shows the program: the German ones German texts, a decimal comma and the
# German market.
#
#   manualshots_test.sh <source dir> <build dir>
set -euo pipefail
root="$1"
build="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

log="$("$root/scripts/make-screenshot.sh" --manual --language Deutch --out "$out" "$build" 2>&1)" || {
  echo "$log"
  exit 1
}
expected="language DEU, locale de_DE, decimal point ',', market Deutschland / EUR"
line="$(grep '^language ' <<<"$log" || true)"
if [[ "$line" != "$expected" ]]; then
  echo "pictured with: ${line:-(nothing said)}"
  echo "expected:      $expected"
  echo "$log" | tail -n 20
  exit 1
fi
for picture in main-window grid-and-panels ceiling-items options; do
  if [[ ! -s "$out/Deutch/$picture.png" ]]; then
    echo "no picture $picture.png"
    exit 1
  fi
done
echo "$line"
