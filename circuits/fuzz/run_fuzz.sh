#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 and runs each one for a while, starting from its seeds:
#   circuits/fuzz/run_fuzz.sh <build dir> <seconds per target>
# The seeds in circuits/fuzz/corpus/ are only read; what the fuzzer adds goes to
# <build dir>/corpus/, and an input that breaks a property is kept in <build dir>/findings/.
# Fails on the first finding.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
dir=$1
seconds=$2
targets=(fuzz_parse_number fuzz_number_format fuzz_calculation fuzz_range_file)
# Longest input worth trying: texts around the 256-character limit, one double, nine boxes, a
# range file of a few entries.
declare -A max_len=([fuzz_parse_number]=600 [fuzz_number_format]=11 [fuzz_calculation]=400
    [fuzz_range_file]=2000)
# Longest a single input may take, in seconds. A range file is checked by drawing exercises from
# it, and a rule its values rarely meet takes up to millions of solved circuits under the
# sanitizers (a fraction of a second in the program).
declare -A unit_timeout=([fuzz_parse_number]=10 [fuzz_number_format]=10 [fuzz_calculation]=10
    [fuzz_range_file]=60)

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++-14 -DQUORVANE_GUI=OFF -DQUORVANE_FUZZ=ON >/dev/null
cmake --build "$dir" --target "${targets[@]}"

for target in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$target" "$dir/findings"
    log="$dir/findings/$target.log"
    if ! "$dir/circuits/fuzz/$target" -max_total_time="$seconds" -max_len="${max_len[$target]}" \
        -timeout="${unit_timeout[$target]}" -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
        "$dir/corpus/$target" "$here/corpus/$target" >"$log" 2>&1; then
        # The broken property or the sanitizer's report, and where the input went.
        sed -n '/^Property broken\|ERROR: /,$p' "$log" | head -n 60
        echo "$target: FINDING, the input is kept in $dir/findings/"
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: $runs executions in $seconds s, no finding"
done
