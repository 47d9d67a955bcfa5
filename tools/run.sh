#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with its data files at hand.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build/release"
cd "$root/assets"
exec "$root/build/release/diodes/quorvane" "$@"
