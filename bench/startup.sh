#!/usr/bin/env bash
# The program's start-up against a bare Qt main window with a menu bar, on the platform that
# QT_QPA_PLATFORM names: each program builds its windows, shows the main window and ends on its
# first drawn frame. Both run side by side in each round, from assets/ as the program does.
#   bench/startup.sh <build dir> <runs per round> <rounds> <memory samples>
# Prints the medians and their ratios; exits 1 when a ratio is above 1.10, 2 when a program failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
runs=$2
rounds=$3
samples=$4
platform=${QT_QPA_PLATFORM:?QT_QPA_PLATFORM names the platform to start on}
program=$build/bench/bench_startup_program
bare=$build/bench/bench_startup_bare_window
limit=1.10

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Qt warns on every start without it; the same for both programs.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$scratch/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
cd "$root/assets"

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Wall times: hyperfine's median of each program per round, and the ratio of the two.
for ((round = 1; round <= rounds; round++)); do
    csv=$scratch/round$round.csv
    # hyperfine's advice on outliers is left out; its errors are shown.
    if ! hyperfine --shell=none --style=none --warmup 3 --runs "$runs" --export-csv "$csv" \
        "$bare" "$program" >/dev/null 2>"$scratch/hyperfine.log"; then
        cat "$scratch/hyperfine.log" >&2
        exit 2
    fi
    # Columns: command,mean,stddev,median,user,system,min,max; the bare window's row comes first.
    awk -F, -v bare="$bare" -v program="$program" '
        $1 == bare { b = $4 } $1 == program { p = $4 }
        END { if (!b || !p) exit 1; print b * 1000, p * 1000, p / b }' "$csv" >>"$scratch/wall"
done

# Peak resident memory, the two programs in turn.
for ((sample = 1; sample <= samples; sample++)); do
    for which in bare program; do
        command=$bare
        [[ $which == program ]] && command=$program
        /usr/bin/time -f %M -o "$scratch/rss" "$command" >/dev/null 2>"$scratch/program.log" || {
            cat "$scratch/program.log" >&2
            exit 2
        }
        cat "$scratch/rss" >>"$scratch/rss.$which"
    done
done

bare_ms=$(cut -d' ' -f1 "$scratch/wall" | median)
program_ms=$(cut -d' ' -f2 "$scratch/wall" | median)
wall_ratio=$(cut -d' ' -f3 "$scratch/wall" | median)
bare_kb=$(median <"$scratch/rss.bare")
program_kb=$(median <"$scratch/rss.program")

verdict() {
    awk -v r="$1" -v l="$limit" 'BEGIN { print (r <= l) ? "met" : "MISSED" }'
}
wall_verdict=$(verdict "$wall_ratio")
memory_ratio=$(awk -v p="$program_kb" -v b="$bare_kb" 'BEGIN { print p / b }')
memory_verdict=$(verdict "$memory_ratio")

# The ratio is the median of the rounds' ratios: each round runs the two programs within a second
# or two of each other, so a slower spell of the machine weighs on both alike.
printf '  start-up wall time (%s, %d rounds of %d runs): program %.1f ms, bare window %.1f ms: %.3f x <= %s x %s\n' \
    "$platform" "$rounds" "$runs" "$program_ms" "$bare_ms" "$wall_ratio" "$limit" "$wall_verdict"
printf '  start-up peak memory (%s, %d runs): program %.1f MB, bare window %.1f MB: %.3f x <= %s x %s\n' \
    "$platform" "$samples" "$(awk -v k="$program_kb" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$bare_kb" 'BEGIN { print k / 1024 }')" "$memory_ratio" "$limit" "$memory_verdict"
[[ $wall_verdict == met && $memory_verdict == met ]]
