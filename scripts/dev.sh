#!/usr/bin/env bash
# Sets up, builds and then runs Modora ("run") or its tests ("test").
# Installs only the Debian packages that are missing; a second run skips
# everything that is already done.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${MODORA_BUILD_DIR:-$here/build}"
what="${1:-run}"
shift || true

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-svg-dev libfluidsynth-dev timgm6mb-soundfont fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev)

install_missing() {
    local missing=()
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja "$@"
    fi
    cmake --build "$build"
}

case "$what" in
    run)
        install_missing "${packages[@]}"
        configure_and_build
        exec "$build/src/modora" "$@"
        ;;
    test)
        install_missing "${packages[@]}" desktop-file-utils appstream
        configure_and_build
        cd "$build"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 "$@"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
