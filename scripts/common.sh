#!/usr/bin/env bash
# Shared by the set-up scripts: Debian package installation (only what is missing) and the build.
set -euo pipefail

VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What the build needs.
BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-multimedia-dev qt6-svg-dev libgl-dev bootstrap-icons
    nlohmann-json3-dev libqrencode-dev libxkbcommon-dev libx11-dev
    libxkbcommon-x11-dev libxcb1-dev libxcb-xkb-dev
    fonts-roboto-unhinted fonts-dseg fonts-dejavu-core
)

# What the program needs at run time besides the libraries above.
RUNTIME_PACKAGES=(
    qt6-qpa-plugins qt6-image-formats-plugins qt6-translations-l10n
    fonts-noto-color-emoji xdg-utils
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
)

# What the test suite and the benchmarks need.
TEST_PACKAGES=(
    libbenchmark-dev poppler-utils xvfb xauth xdotool
    clang-14 libclang-rt-14-dev mold wrk nginx
    chromium chromium-driver python3-selenium
    x11-xkb-utils zbar-tools qt6-base-private-dev openbox
    dbus at-spi2-core python3-pyatspi
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this script as root or install sudo." >&2
        exit 1
    fi
}

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <build dir> [extra cmake arguments...]: an optimised build with debug information.
configure() {
    local dir="$1"
    shift
    cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# configure_and_build <build dir> [extra cmake arguments...]
configure_and_build() {
    configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}
