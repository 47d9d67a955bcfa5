#!/usr/bin/env bash
# Runs the benchmark suite of a built tree and says which targets it met:
#   bench/measure.sh <build dir> [--quick]
# Start-up on the offscreen platform and on X11 (a virtual X server), the response of the
# running window, a worksheet written as a PDF file (in assets/, with the pictures), the core's
# number texts against the standard library's conversions.
# --quick makes a short run that only shows the suite works: it reports the figures but does
# not judge them, since a handful of runs on a busy machine says little.
set -euo pipefail
usage() {
    echo "usage: bench/measure.sh <build dir> [--quick]" >&2
    exit 2
}
if (($# < 1 || $# > 2)) || [[ $# == 2 && $2 != --quick ]]; then
    usage
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "$1" && pwd)
quick=${2:-}

# A run without the tools it needs cannot measure anything: it says so and ends with 77, and CTest
# counts the run as skipped.
for tool in hyperfine xvfb-run; do
    if ! command -v "$tool" >/dev/null; then
        echo "bench/measure.sh: $tool is missing (tools/setup.sh installs it); nothing measured"
        exit 77
    fi
done

if [[ $quick == --quick ]]; then
    startup=(5 1 3)
    response=(--benchmark_repetitions=10)
    core=(--benchmark_repetitions=3 --benchmark_min_time=0.01)
    worksheet=(--benchmark_repetitions=2 --benchmark_min_time=0.01)
    judge=()
else
    startup=(10 20 15)
    response=()
    core=()
    worksheet=()
    judge=(--check-targets)
fi

# Qt warns on every start without it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
chmod 700 "$scratch"

missed=0
run() {
    local status=0
    "$@" || status=$?
    if ((status == 1)); then
        missed=1
    elif ((status != 0)); then
        echo "failed: $*" >&2
        exit "$status"
    fi
}

echo "== Start-up up to the first frame, against a bare main window with a menu bar"
run env QT_QPA_PLATFORM=offscreen "$here/startup.sh" "$build" "${startup[@]}"
# xvfb-run is given its authority file: left to make a folder of its own for it, it can fail to
# remove that folder afterwards and then ends with status 5 after a good run.
touch "$scratch/Xauthority"
run xvfb-run -a -f "$scratch/Xauthority" -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb \
    "$here/startup.sh" "$build" "${startup[@]}"

echo "== Response of the running window (offscreen), from the action until its frame is drawn"
cd "$root/assets"
run env QT_QPA_PLATFORM=offscreen "$build/bench/bench_response" "${response[@]}" "${judge[@]}"

echo "== Worksheet of 10, 30 and 100 exercises with key and solutions, and a class of 10 and 500 students × 10 with the key apart and its CSV, up to the files (offscreen)"
run env QT_QPA_PLATFORM=offscreen "$build/bench/bench_worksheet" "${worksheet[@]}" "${judge[@]}"

echo "== Core: number texts against std::from_chars / std::to_chars, and the solver"
run "$build/bench/bench_core" "${core[@]}" "${judge[@]}"

if [[ $quick == --quick ]]; then
    echo "== Quick run: the figures above are not judged"
elif ((missed)); then
    echo "== Some targets were missed"
    exit 1
else
    echo "== Every target was met"
fi
