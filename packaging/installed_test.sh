#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and looks at what a user's machine gets: no binary
# names the trees it was built from, the comparison plugin exports its entry alone and takes the
# shell from the program, and the manual page and the copyright are there.
#   packaging/installed_test.sh <build dir> <source dir> <plugin dir> <manual dir> <version> [sanitized]
# (the plugin and manual dirs as the install rules give them, relative to the prefix). A sanitized
# build is never packaged, and its instrumentation adds to its binaries (AddressSanitizer records
# each source file's name, UndefinedBehaviorSanitizer exports type information): they are not
# searched for the trees, and the plugin's exports are not counted.
set -euo pipefail

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
plugin_dir=$3
man_dir=$4
version=$5
sanitized=${6:-}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
    echo "installed files test FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
    fail "cmake --install: $(cat "$scratch/install.log")"
program=$prefix/bin/quorvane
plugin=$prefix/$plugin_dir/libquorvane_compare.so
[[ -x $program ]] || fail "no program in bin"
[[ -f $plugin ]] || fail "no comparison plugin in $plugin_dir"

# Both name the plugin's interface, so an empty output of strings cannot pass for a clean one.
for file in "$program" "$plugin"; do
    strings -a "$file" >"$scratch/strings"
    grep -qF "org.quorvane.Quorvane.CompareWindowFactory/" "$scratch/strings" ||
        fail "strings found no interface id in $file"
    for tree in "$source" "$build"; do
        if [[ -z $sanitized ]] && grep -F "$tree" "$scratch/strings" >"$scratch/found"; then
            fail "$(basename "$file") names the tree $tree: $(head -3 "$scratch/found")"
        fi
    done
done

# The plugin's dynamic symbols: its entry, and nothing of the window or of the shell.
exported=$(nm -D --defined-only "$plugin" | awk '$2 !~ /^[AB]$/ && $3 != "_edata" { print $3 }' |
    sort | tr '\n' ' ')
# UndefinedBehaviorSanitizer's type checks make a sanitized plugin emit and export the type
# information of Qt's classes it checks against (QObjectData).
[[ -n $sanitized || $exported == "qt_plugin_instance qt_plugin_query_metadata_v2 " ]] ||
    fail "the plugin exports more than its entry: $exported"
# The shell's code is in the program alone, which exports it for the plugin. (The symbol lists go
# through files: grep -q would end a pipe early, which pipefail counts as a failure.)
nm -C -D --undefined-only "$plugin" >"$scratch/plugin_takes"
nm -C -D --defined-only "$program" >"$scratch/program_exports"
for function in 'quorvane::RunGuarded(' 'quorvane::ShowMessageBox('; do
    grep -qF "$function" "$scratch/plugin_takes" ||
        fail "the plugin does not take $function from the program"
    grep -qF "$function" "$scratch/program_exports" || fail "the program does not export $function"
done

manual=$prefix/$man_dir/man1/quorvane.1.gz
[[ -f $manual ]] || fail "no manual page in $man_dir/man1"
zcat "$manual" >"$scratch/quorvane.1"
grep -qx ".TH QUORVANE 1 \"\" \"quorvane $version\" \"User Commands\"" "$scratch/quorvane.1" ||
    fail "the manual page does not give version $version"
[[ -f $prefix/share/doc/quorvane/copyright ]] || fail "no copyright in share/doc/quorvane"

echo "installed files test passed"
