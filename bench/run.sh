#!/usr/bin/env bash
# The benchmark suite in one command: installs what is missing, builds the release tree and
# measures it (bench/measure.sh). Exits 1 when a target was missed.
#   bash bench/run.sh [--quick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build/release" -DBUILD_TESTING=ON -DQUORVANE_BENCHMARK=ON
exec "$root/bench/measure.sh" "$root/build/release" "$@"
