#!/usr/bin/env bash
# Shared by ./run, ./test, bench/run and the asset generators: installs the
# Debian packages a script needs (only those missing), and configures and builds
# one build folder.
set -euo pipefail

pintora_install() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

PINTORA_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
    # Pictures opened in Create Mode: the TIFF and WEBP readers (PNG, JPEG, GIF and SVG come with Qt).
    qt6-image-formats-plugins
    qt6-qpa-plugins libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    fonts-dejavu-core fontconfig
    libcups2-dev
)
# The end-to-end and installation tests are Python scripts that drive the
# program on a private X screen and read its pictures through ImageMagick.
PINTORA_X_PACKAGES=(python3 xvfb xauth xdotool imagemagick x11-utils openbox)
# Copy and paste and printing end to end: a clipboard tool, a private print server, PDF rasters.
PINTORA_X_PACKAGES+=(xclip cups printer-driver-cups-pdf poppler-utils)
PINTORA_CHECK_PACKAGES=(clang-format clang-tidy)
# The installed program: the desktop's validators and MIME database, strace to
# see which files the program opens, the tools that make and check the .deb,
# and the SVG reader that ImageMagick calls to measure the scalable icon.
PINTORA_PACKAGING_PACKAGES=(desktop-file-utils appstream shared-mime-info libglib2.0-bin strace
    dpkg-dev fakeroot lintian librsvg2-bin)
# The asset scripts: the desktop icons are rendered from their SVG, the sounds
# spoken and trimmed.
PINTORA_ASSET_PACKAGES=(python3 espeak-ng sox librsvg2-bin)
# The letters of the title drawing are drawn by ImageMagick in DejaVu Sans Bold.
PINTORA_ASSET_PACKAGES+=(imagemagick fonts-dejavu-core)
# The drawing-file fuzzer: clang with libFuzzer and the sanitizer runtimes.
PINTORA_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# pintora_build <dir> [cmake options...]
pintora_build() {
    local dir=$1
    shift
    cmake -S "$PINTORA_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
