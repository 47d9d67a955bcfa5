#!/usr/bin/env bash
# Installs what is missing, fuzzes the core's number texts and calculation path for a minute per
# target, then builds and runs the whole test suite headless twice: once as released, once under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. Between the two, the release
# build's Debian package is built, unpacked into a scratch root and started from its launcher.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Fuzzing (libFuzzer with clang 14, 60 seconds per target)"
"$root/circuits/fuzz/run_fuzz.sh" "$root/build/fuzz" 60

echo "== Release build"
"$root/tools/build.sh" "$root/build/release"
ctest --test-dir "$root/build/release" --output-on-failure --timeout 300 -j "$jobs"

echo "== Debian package: built, unpacked into a scratch root, started from its launcher"
"$root/tools/package_test.sh" "$root/build/release"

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
