#!/usr/bin/env bash
# Installs what is missing on Debian 12, and generates the German locale that the GUI tests also
# run under.
#   tools/setup.sh        what the build, the tests, the benchmarks, the package test and the
#                         fuzzing need (tools/test.sh, bench/run.sh)
#   tools/setup.sh run    only what building and running the program needs (tools/run.sh)
set -euo pipefail

if (($# > 1)) || [[ $# == 1 && $1 != run ]]; then
    echo "usage: tools/setup.sh [run]" >&2
    exit 2
fi

run_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev
    # The comparison chart and its SVG picture; Qt Charts' CMake files need Qt OpenGL's, which
    # Debian ships apart and qt6-charts-dev does not pull in.
    qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
    # The teacher's files of value ranges are TOML, read by the core.
    libtomlplusplus-dev
    fonts-dejavu-core
)
# poppler-utils reads the worksheets back; Xvfb and the X utilities run the program on a virtual
# X server; the desktop and AppStream tools and dpkg's check the package.
test_packages=(
    libgtest-dev libgmock-dev
    libbenchmark-dev hyperfine time
    clang-14 libclang-rt-14-dev
    xvfb xauth
    desktop-file-utils appstream dpkg-dev file x11-utils
    locales
    poppler-utils
    # The class worksheet's tests read its CSV with Python's csv module.
    python3
)
packages=("${run_packages[@]}")
if [[ ${1:-} != run ]]; then
    packages+=("${test_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        echo "tools/setup.sh installs them with apt-get, which needs root: run it as root, or" \
            "install the packages above yourself." >&2
        exit 1
    fi
    echo "Installing them"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [[ ${1:-} == run ]]; then
    exit 0
fi

# A decimal comma with the C library's own locale data too, so that a stray use of the C locale in
# the number texts would show in the tests. locale -a spells the name "de_DE.utf8".
if ! locale -a | grep -qx 'de_DE\.utf8'; then
    if ((EUID != 0)); then
        echo "The locale de_DE.UTF-8 is missing; generating it needs root: run tools/setup.sh" \
            "as root, or enable it in /etc/locale.gen and run locale-gen." >&2
        exit 1
    fi
    echo "Generating the locale de_DE.UTF-8"
    sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    grep -qx 'de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen
fi
