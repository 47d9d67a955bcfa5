#!/usr/bin/env bash
# Installs what is missing, builds and runs the unit and GUI tests headless as released (a broken
# build fails here, first), builds the release build's Debian package, unpacks it into a scratch
# root and starts it from its launcher, runs the quick benchmark, fuzzes the core's number texts,
# calculation path and range file for a minute per target, and runs the whole test suite again
# under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Release build"
"$root/tools/build.sh" "$root/build/release" -DBUILD_TESTING=ON -DQUORVANE_BENCHMARK=ON
ctest --test-dir "$root/build/release" --output-on-failure --timeout 300 -j "$jobs" -LE bench

echo "== Debian package: built, unpacked into a scratch root, started from its launcher"
"$root/tools/package_test.sh" "$root/build/release"

echo "== Quick benchmark run (hyperfine, Xvfb)"
ctest --test-dir "$root/build/release" --output-on-failure --timeout 300 -L bench

echo "== Fuzzing (libFuzzer with clang 14, 60 seconds per target)"
"$root/circuits/fuzz/run_fuzz.sh" "$root/build/fuzz" 60

echo "== Sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer)"
"$root/tools/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON
# Every test process is checked for leaks when it ends. intercept_tls_get_addr=0 works round a
# fault of the sanitizer runtime of GCC 12 with the glibc of Debian 12: it can take a block of a
# library's thread-local storage for one of an old glibc layout and read an address out of it,
# and LeakSanitizer's scan then crashes instead of reporting. Only that storage goes unscanned.
export ASAN_OPTIONS=abort_on_error=0:detect_leaks=1:intercept_tls_get_addr=0
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/sanitize" --output-on-failure --timeout 300 -j "$jobs"
