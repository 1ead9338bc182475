#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that
# are missing. Safe to run again and again.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools libqt6sql6-sqlite
    libgtest-dev libbenchmark-dev
    # the window font's stand-in, narrow enough for the preview texts
    fonts-liberation2
    # tests on a real (virtual) display
    xvfb xauth xclip xdotool x11-utils fonts-dejavu-core libx11-dev
    # a clipboard manager, for the test that a copy outlives the program
    parcellite
    # an HTML validator, for the test that the modern page is clean
    tidy
    # the help sources check
    python3
    # icons rendered from SVG; the .deb's library dependencies (CPack picks
    # the binaries with `file`, dpkg-shlibdeps reads them); launcher and
    # AppStream file checks
    librsvg2-bin dpkg-dev file desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
else
    echo "These Debian packages are missing and I cannot install them without root:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
