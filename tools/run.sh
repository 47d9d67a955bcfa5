#!/usr/bin/env bash
# Installs what is missing for running, builds the program alone (no tests, no benchmarks) in a
# tree of its own and starts it with its data files at hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" run
"$root/tools/build.sh" "$root/build/run" -DBUILD_TESTING=OFF -DQUORVANE_BENCHMARK=OFF
cd "$root/assets"
exec "$root/build/run/diodes/quorvane" "$@"
