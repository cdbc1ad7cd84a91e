#!/usr/bin/env bash
# Runs bench_large_plan_window twice, natively (each step's processor time,
# status bar shown and hidden, peak memory) and under valgrind's callgrind
# tool (each step's instructions, status bar shown, one run each), then
# prints a table of every step by plan size with both, the ratio for each
# doubling of the plan and the goals:
#   GOAL <step>: instructions, 4,000 over 2,000 rooms   ... (at most 2.200)
# (at most 1.300 for the local steps, zoomed in: select_room and the Apply +
# Cancel of a corner, with the repaint and without it, "_norepaint")
# followed by the native run's own GOAL lines (status bar shown over hidden,
# peak memory per room).
#
# Usage: bench/count-instructions.sh [options]
#   --build DIR      the build folder (default: build)
#   --out DIR        where the outputs and callgrind's dumps go
#                    (default: build/bench-window)
#   --kinds LIST     products,dxf (default both)
#   --rooms LIST     2000,4000,8000,16000 (default the first three; at
#                    16,000 rooms only the local steps and saving are run)
#   --steps LIST     open,save,select_room,move_corner,add_room,
#                    corner_apply_cancel,undo_redo,import_layer,
#                    replace_rooms (default all)
#   --runs N         runs of every step natively (default: the program's)
#   --bars LIST      the status bar under callgrind: shown, hidden or
#                    shown,hidden (default shown, the goal's)
#   --native-only, --callgrind-only
#                    one of the two runs; the table uses the other's output
#                    left in --out by an earlier run, where there is one
#   --report-only    only the table, from the outputs in --out
#   --plans DIR      where the plans are kept (default: --out's plans): the
#                    native run makes them there, and the counting run opens
#                    them without making them again (under valgrind that
#                    takes the better part of an hour for the products plans)
set -euo pipefail

build=build
out=
kinds=products,dxf
rooms=2000,4000,8000
steps=open,save,select_room,move_corner,add_room,corner_apply_cancel,undo_redo,import_layer,replace_rooms
runs=
bars=shown
native=1
counted=1
plans=
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --kinds) kinds=$2; shift 2 ;;
    --rooms) rooms=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --runs) runs="--runs=$2"; shift 2 ;;
    --bars) bars=$2; shift 2 ;;
    --native-only) counted=0; shift ;;
    --callgrind-only) native=0; shift ;;
    --report-only) native=0; counted=0; shift ;;
    --plans) plans=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
out=${out:-$build/bench-window}
bin=$build/bin/bench_large_plan_window
[[ -x $bin ]] || bin=$build/bench/bench_large_plan_window
if [[ ($native == 1 || $counted == 1) && ! -x $bin ]]; then
  echo "no bench_large_plan_window in $build: cmake --build $build --target bench_large_plan_window" >&2
  exit 1
fi
mkdir -p "$out"
plans=${plans:-$out/plans}
mkdir -p "$plans"
export QUANTORA_BENCH_PLANS=$(realpath "$plans")

alternatives() { echo "(${1//,/|})"; }
filter="^window/$(alternatives "$kinds")/$(alternatives "$rooms")/$(alternatives "$steps")"

if [[ $native == 1 ]]; then
  start=$(date +%s)
  "$bin" "--benchmark_filter=$filter/" $runs | tee "$out/native.txt"
  echo "native run: $(($(date +%s) - start)) s wall" | tee -a "$out/native.txt"
fi
if [[ $counted == 1 ]]; then
  rm -f "$out"/callgrind.out.*
  start=$(date +%s)
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/callgrind.out.%p" \
    "$bin" "--benchmark_filter=$filter/" "--bars=$bars" | tee "$out/callgrind.txt"
  echo "callgrind run: $(($(date +%s) - start)) s wall" | tee -a "$out/callgrind.txt"
fi

python3 - "$out" <<'EOF'
import glob, os, re, sys

out = sys.argv[1]
# Instructions of every dump named by the benchmark: kind_rooms_step_bar.
instructions = {}
for path in glob.glob(os.path.join(out, "callgrind.out.*")):
    name = total = None
    with open(path, errors="replace") as f:
        for line in f:
            request = "desc: Trigger: Client Request: "
            if line.startswith(request):
                name = line[len(request):].strip()
            elif line.startswith("totals:") or (total is None and line.startswith("summary:")):
                total = int(line.split()[1])
    if name and total is not None:
        instructions[name] = total
# An Apply + Cancel of a corner is dumped in two parts, before the repaint
# (..._corner_apply_cancel_norepaint_<bar>) and the rest (under the step's
# own name): the step with its repaint is their sum.
for name in list(instructions):
    if "_corner_apply_cancel_norepaint_" in name:
        whole = name.replace("_norepaint", "")
        if whole in instructions:
            instructions[whole] += instructions[name]
seconds = {}
native_goals = []
timings = []
native = os.path.join(out, "native.txt")
if os.path.exists(native):
    # The benchmarks' lines (a run cut short leaves these), then the figures
    # the program prints at its end.
    scale = {"": 1e-3, "k": 1.0, "M": 1e3}
    row = re.compile(r"^window/(\w+)/(\d+)/(\w+)/\S*\s")
    counter = re.compile(r"\b(redo_)?(shown|hidden)_ms=([\d.]+)([kM]?)")
    for line in open(native):
        m = row.match(line)
        if m:
            kind, rooms, step = m.group(1, 2, 3)
            first = "undo" if step == "undo_redo" else step
            for c in counter.finditer(line):
                name = "redo" if c.group(1) else first
                seconds["%s_%s_%s_%s" % (kind, rooms, name, c.group(2))] = \
                    float(c.group(3)) * scale[c.group(4)]
        if line.startswith("FIGURE "):
            _, name, value = line.split()
            seconds[name] = float(value)
        elif line.startswith("GOAL "):
            native_goals.append(line.rstrip())
        elif line.startswith("native run:"):
            timings.append(line.rstrip())
counted = os.path.join(out, "callgrind.txt")
if os.path.exists(counted):
    timings += [l.rstrip() for l in open(counted) if l.startswith("callgrind run:")]

key = re.compile(r"^(products|dxf)_(\d+)_(.+)_(shown|hidden)$")
cases = {}
for name in list(instructions) + list(seconds):
    m = key.match(name)
    if m:
        cases.setdefault((m.group(1), m.group(3)), set()).add(int(m.group(2)))
order = ["open", "save", "select_room", "move_corner", "add_room", "corner_apply_cancel_norepaint",
         "corner_apply_cancel", "undo", "redo", "import_layer", "replace_rooms"]
local = ("select_room", "corner_apply_cancel_norepaint", "corner_apply_cancel")

def ms(name):
    return "%10.1f" % (seconds[name] * 1e3) if name in seconds else "%10s" % "-"

print("\n%-9s %-29s %6s %15s %6s %15s %6s %10s %6s %10s %7s" % ("plan", "step", "rooms",
      "instr. shown", "x", "instr. hidden", "x", "shown ms", "x", "hidden ms", "shown/h"))
goals = []
for kind in ("products", "dxf"):
    for step in order:
        sizes = sorted(cases.get((kind, step), ()))
        before = {}
        for rooms in sizes:
            stem = "%s_%d_%s" % (kind, rooms, step)
            columns = []
            for bar in ("shown", "hidden"):
                ir = instructions.get(stem + "_" + bar)
                ratio = "%6s" % "-"
                last = before.get(bar)
                if ir is not None and last and last[1]:
                    r = ir / last[1]
                    ratio = "%6.2f" % r
                    if rooms == 2 * last[0]:
                        goals.append(("%s, %s: instructions, %d over %d rooms%s" %
                                      (step, kind, rooms, last[0],
                                       "" if bar == "shown" else " (bar hidden)"), r,
                                      1.3 if step in local else 2.2))
                columns.append("%15s %s" % ("{:,}".format(ir) if ir is not None else "-", ratio))
                if ir is not None:
                    before[bar] = (rooms, ir)
            grown = "%6s" % "-"
            last = before.get("time")
            if stem + "_shown" in seconds and last:
                grown = "%6.2f" % (seconds[stem + "_shown"] / last)
            if stem + "_shown" in seconds:
                before["time"] = seconds[stem + "_shown"]
            bar = "%7s" % "-"
            if stem + "_shown" in seconds and seconds.get(stem + "_hidden"):
                bar = "%7.2f" % (seconds[stem + "_shown"] / seconds[stem + "_hidden"])
            print("%-9s %-29s %6d %s %s %s %s %s" % (kind, step, rooms, " ".join(columns),
                  ms(stem + "_shown"), grown, ms(stem + "_hidden"), bar))
print()
for goal, value, limit in goals:
    print("GOAL %-58s %10.3f %-3s (at most %.3f): %s" %
          (goal, value, "x", limit, "met" if value <= limit else "MISSED"))
for line in native_goals:
    print(line)
for line in timings:
    print(line)
EOF
