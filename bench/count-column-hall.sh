#!/usr/bin/env bash
# Runs bench_column_hall natively (each step's processor time) and under
# valgrind's callgrind tool (each step's instructions, one run each, every
# size in a process of its own, side by side), then prints a table of every
# step by the hall's columns with both, the ratio for each doubling and the
# goals:
#   GOAL <step>: instructions, 4,000 over 2,000 columns   ... (at most 2.200)
# followed by the native run's own GOAL line (a hall of 4,000 columns
# imported and laid out within a few seconds).
#
# Usage: bench/count-column-hall.sh [options]
#   --build DIR      the build folder (default: build)
#   --out DIR        where the outputs and callgrind's dumps go
#                    (default: build/bench-hall)
#   --columns LIST   500,1000,2000,4000 (default all)
#   --steps LIST     import,column_check,layout (default all)
#   --native-only, --callgrind-only
#                    one of the two runs; the table uses the other's output
#                    left in --out by an earlier run, where there is one
#   --report-only    only the table, from the outputs in --out
set -euo pipefail

build=build
out=
columns=500,1000,2000,4000
steps=import,column_check,layout
native=1
counted=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --columns) columns=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --native-only) counted=0; shift ;;
    --callgrind-only) native=0; shift ;;
    --report-only) native=0; counted=0; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
out=${out:-$build/bench-hall}
bin=$build/bin/bench_column_hall
[[ -x $bin ]] || bin=$build/bench/bench_column_hall
if [[ ($native == 1 || $counted == 1) && ! -x $bin ]]; then
  echo "no bench_column_hall in $build: cmake --build $build --target bench_column_hall" >&2
  exit 1
fi
mkdir -p "$out"

alternatives() { echo "(${1//,/|})"; }

if [[ $native == 1 ]]; then
  start=$(date +%s)
  "$bin" "--benchmark_filter=^hall/$(alternatives "$columns")/$(alternatives "$steps")/" |
    tee "$out/native.txt"
  echo "native run: $(($(date +%s) - start)) s wall" | tee -a "$out/native.txt"
fi
if [[ $counted == 1 ]]; then
  rm -f "$out"/callgrind.out.* "$out"/callgrind-*.txt
  start=$(date +%s)
  pids=()
  for n in ${columns//,/ }; do
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/callgrind.out.$n.%p" \
      "$bin" "--benchmark_filter=^hall/$n/$(alternatives "$steps")/" >"$out/callgrind-$n.txt" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  echo "callgrind run: $(($(date +%s) - start)) s wall" | tee "$out/callgrind.txt"
fi

python3 - "$out" <<'EOF'
import glob, os, re, sys

out = sys.argv[1]
# Instructions of every dump named by the benchmark: hall_<columns>_<step>.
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
seconds = {}
goals = []
timings = []
native = os.path.join(out, "native.txt")
if os.path.exists(native):
    for line in open(native):
        if line.startswith("FIGURE "):
            _, name, value = line.split()
            seconds[name] = float(value)
        elif line.startswith("GOAL "):
            goals.append(line.rstrip())
        elif line.startswith("native run:"):
            timings.append(line.rstrip())
counted = os.path.join(out, "callgrind.txt")
if os.path.exists(counted):
    timings += [l.rstrip() for l in open(counted) if l.startswith("callgrind run:")]

key = re.compile(r"^hall_(\d+)_(\w+)$")
sizes = {}
for name in list(instructions) + list(seconds):
    m = key.match(name)
    if m:
        sizes.setdefault(m.group(2), set()).add(int(m.group(1)))
# The import and the layout together, as the user waits for both.
for n in sizes.get("import", set()) & sizes.get("layout", set()):
    for figures in (instructions, seconds):
        if "hall_%d_import" % n in figures and "hall_%d_layout" % n in figures:
            figures["hall_%d_import_layout" % n] = (figures["hall_%d_import" % n] +
                                                   figures["hall_%d_layout" % n])
            sizes.setdefault("import_layout", set()).add(n)

print("\n%-14s %7s %16s %6s %10s %6s" % ("step", "columns", "instructions", "x", "ms", "x"))
checks = []
for step in ("import", "column_check", "layout", "import_layout"):
    before = {}
    for n in sorted(sizes.get(step, ())):
        name = "hall_%d_%s" % (n, step)
        row = []
        for what, figures, scale, form in (("ir", instructions, 1, "{:,}"),
                                           ("s", seconds, 1e3, "{:.1f}")):
            value = figures.get(name)
            ratio = "-"
            last = before.get(what)
            if value is not None and last and last[1]:
                ratio = "%.2f" % (value / last[1])
                if what == "ir" and n == 2 * last[0]:
                    checks.append(("%s: instructions, %d over %d columns" % (step, n, last[0]),
                                   value / last[1]))
            row += [form.format(value * scale) if value is not None else "-", ratio]
            if value is not None:
                before[what] = (n, value)
        print("%-14s %7d %16s %6s %10s %6s" % (step, n, *row))
print()
for goal, value in checks:
    print("GOAL %-58s %10.3f %-3s (at most %.3f): %s" %
          (goal, value, "x", 2.2, "met" if value <= 2.2 else "MISSED"))
for line in goals:
    print(line)
for line in timings:
    print(line)
EOF
