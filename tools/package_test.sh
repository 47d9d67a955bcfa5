#!/usr/bin/env bash
# Builds the Debian package of a built release tree, unpacks it into a scratch root, validates its
# launcher and metainfo, and starts the unpacked program as a desktop would, from the launcher's
# Exec and Path, on a virtual X server: its main window must appear with its circuit picture
# loaded. The program is watched from outside, through the X server's list of windows: a missing
# picture would show the general error report, titled "Error", before the main window. With its
# data files gone the same program must show that report, so the check is seen to be able to fail.
#   tools/package_test.sh <build dir>
set -euo pipefail

app_id=org.quorvane.Quorvane
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
root=$scratch/root
background=()

cleanup() {
    local pid
    for pid in "${background[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "package test FAILED: $*" >&2
    exit 1
}

# Shows a tool's output only when it fails; the hints of a passing validator are explained where
# the validated file is written.
quietly() {
    local output
    if ! output=$("$@" 2>&1); then
        echo "$output" >&2
        fail "$*"
    fi
}

# wait_for <seconds> <command...>: polls until the command succeeds or the time is up.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

echo "Building the package with cpack"
quietly cpack --config "$build/CPackConfig.cmake" -B "$scratch/package"
packages=("$scratch"/package/*.deb)
((${#packages[@]} == 1)) || fail "expected one package, found: ${packages[*]}"
package=${packages[0]}
[[ $(dpkg-deb -f "$package" Package) == quorvane ]] || fail "package name"
[[ $(dpkg-deb -f "$package" Version) == 1.0 ]] || fail "package version"
[[ $(dpkg-deb -f "$package" Depends) == *libqt6widgets6* ]] || fail "no dependency on Qt 6 Widgets"
# The comparison window, in its plugin, draws with Qt Charts and saves its picture as SVG with
# Qt SVG.
[[ $(dpkg-deb -f "$package" Depends) == *libqt6charts6* ]] || fail "no dependency on Qt 6 Charts"
[[ $(dpkg-deb -f "$package" Depends) == *libqt6svg6* ]] || fail "no dependency on Qt 6 SVG"

dpkg-deb -x "$package" "$root"
[[ -x $root/usr/bin/quorvane ]] || fail "no program in usr/bin"
# The program loads the comparison plugin from its folder under usr/lib; the libraries it needs
# must be on the system (the shell's functions it takes from the program).
plugin=$(find "$root/usr/lib" -name libquorvane_compare.so)
[[ -n $plugin && $plugin != *$'\n'* ]] || fail "not one comparison plugin under usr/lib: $plugin"
! ldd "$plugin" | grep -q 'not found' || fail "the comparison plugin misses a library"
# The same version everywhere: the package's, the program's and the software centre's newest
# release.
[[ $(env -u DISPLAY "$root/usr/bin/quorvane" --version) == "quorvane 1.0" ]] ||
    fail "quorvane --version does not give the package's version"
# The manual page, and every option of the program's help in it.
manual=$root/usr/share/man/man1/quorvane.1.gz
[[ -f $manual ]] || fail "no manual page in usr/share/man/man1"
zcat "$manual" >"$scratch/quorvane.1"
grep -qF '"quorvane 1.0"' "$scratch/quorvane.1" || fail "the manual page names another version"
options=$(env -u DISPLAY "$root/usr/bin/quorvane" --help | grep -oE -- '--[a-z-]+' | sort -u)
[[ -n $options ]] || fail "the program's help lists no options"
for option in $options; do
    grep -qF -- "${option//-/\\-}" "$scratch/quorvane.1" || fail "the manual page lacks $option"
done
[[ -f $root/usr/share/doc/quorvane/copyright ]] || fail "no copyright in usr/share/doc/quorvane"
for file in d1.jpg d2.jpg d3.jpg d4.jpg correct.png false.png help1.txt help2.txt; do
    [[ -f $root/usr/share/quorvane/$file ]] || fail "no $file in usr/share/quorvane"
done
for size in 16 32 48 64 128 256; do
    [[ -f $root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png ]] || fail "no $size px icon"
done
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "no scalable icon"

launcher=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
newest_release=$(grep -m1 -oP '<release version="\K[^"]+' "$metainfo")
[[ $newest_release == "$(dpkg-deb -f "$package" Version)" ]] ||
    fail "the metainfo's newest release is $newest_release, not the package's version"
quietly desktop-file-validate "$launcher"
quietly appstreamcli validate --no-net "$metainfo"
# The tree check also sees that the metainfo's launchable names the launcher beside it.
quietly appstreamcli validate-tree --no-net "$root"

# The launcher's value of a key in its [Desktop Entry] group.
entry_value() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$launcher"
}
read -r exec_program exec_arguments <<<"$(entry_value Exec)"
path=$(entry_value Path)
[[ $exec_program == /* && $path == /* ]] || fail "Exec and Path must be absolute: $exec_program, $path"
[[ -z $exec_arguments ]] || fail "the program takes no arguments: $exec_arguments"
program=$root$exec_program
working_dir=$root$path
[[ -x $program ]] || fail "Exec names no program of the package: $exec_program"
[[ -d $working_dir ]] || fail "Path names no directory of the package: $path"

# A private X server on the first free display; the timeout ends it even if this script is killed.
timeout 300 Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
background+=($!)
wait_for 20 test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

# Whether a top-level window of this title is on the screen (the X server keeps unmapped ones).
window_shown() {
    local id
    for id in $(xwininfo -root -tree | grep -F "\"$1\": (" | awk '{print $1}'); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            return 0
        fi
    done
    return 1
}

main_window_or_report() {
    window_shown "Diode circuits" || window_shown "Error"
}

start_program() {
    (cd "$1" && exec env QT_QPA_PLATFORM=xcb timeout 120 "$program") >"$scratch/program.log" 2>&1 &
    program_pid=$!
    background+=("$program_pid")
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}

echo "Starting $exec_program from the launcher, in $path"
start_program "$working_dir"
# The main window is shown only after its creation has loaded the picture of circuit 1; a failed
# load shows the error report first and holds the main window back while the report is open.
wait_for 30 main_window_or_report || fail "no window appeared: $(cat "$scratch/program.log")"
! window_shown "Error" || fail "the program showed its error report instead of its main window"
window_shown "Diode circuits" || fail "the main window is not on the screen"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
stop_program

# A teacher's script writes a worksheet from any folder, without a display: the program finds the
# pictures the package installed beside it.
worksheet_run() {
    (cd "$scratch" && exec env -u DISPLAY timeout 120 "$program" --worksheet "$scratch/sheet.pdf" \
        --seed 7 --key) 2>"$scratch/worksheet.log"
}
echo "Writing a worksheet from the command line, outside the data folder and without a display"
seed=$(worksheet_run) || fail "the worksheet was not written: $(cat "$scratch/worksheet.log")"
[[ $seed == 7 ]] || fail "the worksheet run printed \"$seed\" instead of its seed"
pdftotext "$scratch/sheet.pdf" "$scratch/sheet.txt"
grep -q "practical model; seed 7" "$scratch/sheet.txt" || fail "the worksheet does not name its seed"
rm "$scratch/sheet.pdf"

echo "Starting it again without its data files"
rm -r "$working_dir"
mkdir "$working_dir"
status=0
worksheet_run >/dev/null || status=$?
((status == 1)) && [[ ! -e $scratch/sheet.pdf ]] ||
    fail "without its pictures the worksheet run ended with $status: $(cat "$scratch/worksheet.log")"
start_program "$working_dir"
wait_for 30 window_shown "Error" ||
    fail "without its data files the program showed no error report: the check above proves nothing"
stop_program

echo "package test passed: $(basename "$package") starts from its launcher with its circuit" \
    "picture loaded, writes a worksheet from the command line, and shows the error report" \
    "without its data files"
