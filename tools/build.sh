#!/usr/bin/env bash
# Configures and builds one tree.
#   tools/build.sh <build dir> [extra CMake options...]
# The configure step is quiet when it succeeds; when it fails, all it said is shown.
set -euo pipefail
if (($# < 1)); then
    echo "usage: tools/build.sh <build dir> [extra CMake options...]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON \
    "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "tools/build.sh: configuring $dir failed" >&2
    exit 1
fi
cmake --build "$dir" -j "$(nproc)"
