#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite headless twice: once as
# released, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Release build"
"$root/tools/build.sh" "$root/build/release"
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
"$root/tools/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs"
